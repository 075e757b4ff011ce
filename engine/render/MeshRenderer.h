#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Texture.h"

namespace engine {

// Unit-sized primitives centred on the object; the transform scales them.
enum class PrimitiveMesh { Box, Plane, Sphere, Capsule, Quad };

struct Material {
    Color color = Color::white();
    Color emission = Color::black();
    // Optional; multiplies color. Every face of a box shows it as drawn from outside (the top
    // and bottom as a viewer facing +Z sees them looking down or up).
    std::shared_ptr<Texture> texture;
    float textureTiling = 1;  // repeats of the texture across the face
    // Metres that one repeat of the texture covers (width, height), the same on every face of a
    // box whatever its size, centred on the face; zero: textureTiling repeats per face instead.
    Vector2 textureSize{0, 0};
};

// Drawn while enabled on an active object.
class MeshRenderer : public Behaviour {
public:
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    Material material;
};

}  // namespace engine
