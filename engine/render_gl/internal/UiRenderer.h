#pragma once

#include <vector>

#include "engine/render_gl/internal/GlyphAtlas.h"
#include "engine/render_gl/internal/QuadBatch.h"
#include "engine/render_gl/internal/TextureCache.h"

namespace engine {

class Canvas;
class Transform;

// The screen UI over the 3D picture: every canvas by sortingOrder, its images and texts in
// hierarchy order, faded by their panel groups, placed where the pointer dispatch finds them.
// Needs a current GL context.
class UiRenderer {
public:
    UiRenderer(TextureCache& textures, GlyphAtlas& glyphs, QuadBatch& quads);

    void Draw(const std::vector<Canvas*>& canvases, int width, int height);

private:
    // Reference point to screen point: p * scale + offset, per axis.
    struct Placement {
        float sx = 1, sy = 1, tx = 0, ty = 0;
    };
    void DrawNode(Transform* node, Placement parent);

    TextureCache& textures_;
    GlyphAtlas& glyphs_;
    QuadBatch& quads_;
    float rasterScale_ = 1;  // screen pixels per reference pixel, vertically
};

}  // namespace engine
