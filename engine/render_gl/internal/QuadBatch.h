#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render_gl/internal/GlProgram.h"
#include "engine/render_gl/internal/Mat4.h"

namespace engine {

// Textured, coloured quads streamed to GL in as few draws as the texture changes allow: screen
// UI and world text. Needs a current GL context.
class QuadBatch {
public:
    enum class Fill {
        Colour = 0,
        Picture = 1,
        Coverage = 2
    };  // Coverage: the texture's alpha only
    struct Fog {
        float density = 0;  // 0: none
        Color color;
        Vector3 cameraPosition;
    };

    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    void Begin(const Mat4& viewProjection, const Fog& fog);
    // Corners in order: lower-left, lower-right, upper-right, upper-left; uv per corner likewise.
    void Add(const Vector3 (&corners)[4], const float (&uv)[4], Color color, unsigned texture,
             Fill fill);
    void Flush();

private:
    struct Vertex {
        float x, y, z, u, v, r, g, b, a;
    };
    static constexpr size_t kMaxQuads = 4096;

    GlProgram program_;
    int uMvp_, uTex_, uTextureColour_, uFogDensity_, uFogColor_, uCamera_;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    unsigned white_ = 0;
    std::vector<Vertex> vertices_;
    unsigned texture_ = 0;
    Fill fill_ = Fill::Colour;
};

}  // namespace engine
