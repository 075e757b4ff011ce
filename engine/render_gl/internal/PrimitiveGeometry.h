#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

// Vertices and triangles of a unit primitive: position, normal and texture coordinate per vertex.
// Triangles wind counter-clockwise on screen seen from outside (the side the normal faces).
struct PrimitiveGeometry {
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        float u = 0, v = 0;
    };
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;

    // Box 1 x 1 x 1; Plane 1 x 1 facing +Y; Quad 1 x 1 facing -Z; Sphere 1 across;
    // Capsule 1 across and 2 tall (the character capsule's proportions). On the flat faces u
    // runs to the right and v up as seen from the side the face looks to.
    static PrimitiveGeometry Build(PrimitiveMesh mesh);
};

}  // namespace engine
