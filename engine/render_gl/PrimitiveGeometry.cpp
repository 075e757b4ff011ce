#include "engine/render_gl/internal/PrimitiveGeometry.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

using Vertex = PrimitiveGeometry::Vertex;

// Left-handed with +Z into the screen: a triangle faces the viewer when the cross product of
// its edges points away from its outward normal.
void AddTriangle(PrimitiveGeometry& g, uint16_t a, uint16_t b, uint16_t c) {
    const Vector3 pa = g.vertices[a].position;
    Vector3 cross = Vector3::Cross(g.vertices[b].position - pa, g.vertices[c].position - pa);
    Vector3 n = g.vertices[a].normal + g.vertices[b].normal + g.vertices[c].normal;
    if (Vector3::Dot(cross, n) > 0) std::swap(b, c);
    g.indices.insert(g.indices.end(), {a, b, c});
}

// A square face of side 1 centred at centre, spanned by the unit tangents u and v.
void AddFace(PrimitiveGeometry& g, Vector3 centre, Vector3 u, Vector3 v, Vector3 normal) {
    auto base = static_cast<uint16_t>(g.vertices.size());
    const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& c : corners)
        g.vertices.push_back({centre + u * (c[0] - 0.5f) + v * (c[1] - 0.5f), normal, c[0], c[1]});
    AddTriangle(g, base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2));
    AddTriangle(g, base, static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 3));
}

// A sphere of radius 0.5 whose upper and lower halves are pushed apart by halfGap.
PrimitiveGeometry BuildRound(float halfGap) {
    constexpr int kSlices = 24;
    constexpr int kStacks = 16;  // even, so the equator is a ring shared by both halves
    constexpr float kPi = std::numbers::pi_v<float>;
    PrimitiveGeometry g;
    const float height = 1 + 2 * halfGap;
    auto ring = [&](int stack, float shift) {
        float phi = kPi * stack / kStacks;  // 0 at the top
        for (int s = 0; s <= kSlices; ++s) {
            float theta = 2 * kPi * s / kSlices;
            Vector3 n{std::sin(phi) * std::cos(theta), std::cos(phi),
                      std::sin(phi) * std::sin(theta)};
            Vector3 p = n * 0.5f + Vector3{0, shift, 0};
            g.vertices.push_back(
                {p, n, static_cast<float>(s) / kSlices, (p.y + height / 2) / height});
        }
    };
    for (int i = 0; i <= kStacks / 2; ++i) ring(i, halfGap);
    // A capsule repeats the equator lower down, which makes its straight side.
    const bool sides = halfGap > 0;
    for (int i = kStacks / 2 + (sides ? 0 : 1); i <= kStacks; ++i) ring(i, -halfGap);
    const int rings = kStacks + (sides ? 2 : 1);
    for (int r = 0; r + 1 < rings; ++r)
        for (int s = 0; s < kSlices; ++s) {
            auto a = static_cast<uint16_t>(r * (kSlices + 1) + s);
            auto b = static_cast<uint16_t>(a + 1);
            auto c = static_cast<uint16_t>(a + kSlices + 1);
            auto d = static_cast<uint16_t>(c + 1);
            // Skip the triangles that collapse at the poles.
            if (r != 0) AddTriangle(g, a, b, d);
            if (r + 2 != rings) AddTriangle(g, a, d, c);
        }
    return g;
}

}  // namespace

PrimitiveGeometry PrimitiveGeometry::Build(PrimitiveMesh mesh) {
    PrimitiveGeometry g;
    switch (mesh) {
        case PrimitiveMesh::Box: {
            // Each side's picture reads upright from outside: u to the viewer's right, v up.
            // The top and bottom read as a viewer facing +Z sees them looking down or up.
            struct Side {
                Vector3 normal, u, v;
            };
            const Side sides[6] = {
                {Vector3::right(), Vector3::forward(), Vector3::up()},
                {Vector3::left(), Vector3::back(), Vector3::up()},
                {Vector3::up(), Vector3::right(), Vector3::forward()},
                {Vector3::down(), Vector3::right(), Vector3::back()},
                {Vector3::forward(), Vector3::left(), Vector3::up()},
                {Vector3::back(), Vector3::right(), Vector3::up()},
            };
            for (const Side& side : sides)
                AddFace(g, side.normal * 0.5f, side.u, side.v, side.normal);
            return g;
        }
        case PrimitiveMesh::Plane:
            AddFace(g, Vector3::zero(), Vector3::right(), Vector3::forward(), Vector3::up());
            return g;
        case PrimitiveMesh::Quad:
            AddFace(g, Vector3::zero(), Vector3::right(), Vector3::up(), Vector3::back());
            return g;
        case PrimitiveMesh::Sphere:
            return BuildRound(0);
        case PrimitiveMesh::Capsule:
            return BuildRound(0.5f);
    }
    return g;
}

}  // namespace engine
