/*
 * Draws the UI by walking each enabled canvas's tree and queuing quads in one batch. Parents are
 * drawn before their children and canvases in sorting order, with the depth test off, so whatever
 * is queued later appears on top. A Placement passed down the walk maps reference pixels to screen
 * pixels as x * sx + tx. The GL state set here isn't restored afterwards.
 */
#include "engine/render_gl/internal/UiRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render_gl/internal/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

UiRenderer::UiRenderer(TextureCache& textures, GlyphAtlas& glyphs, QuadBatch& quads)
    : textures_(textures), glyphs_(glyphs), quads_(quads) {}

void UiRenderer::Draw(const std::vector<Canvas*>& canvases, int width, int height) {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases)
        if (c->isActiveAndEnabled()) roots.push_back(c);
    if (roots.empty()) return;
    // A stable sort keeps canvases of equal sortingOrder in the order the caller gave them.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });

    // The reference height fills the screen's height; the width follows the screen's aspect.
    const float scale = static_cast<float>(height) / Canvas::referenceResolution.y;
    const Placement screen{scale, scale, 0, 0};
    rasterScale_ = scale;
    glDisable(GL_DEPTH_TEST);
    // A negative local scale on one axis mirrors a quad and reverses its winding, so culling could
    // hide it.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha takes a source factor of GL_ONE so that an opaque target stays opaque: 0.5 over 1
    // gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    quads_.Begin(Mat4::Ortho2D(static_cast<float>(width), static_cast<float>(height)),
                 QuadBatch::Fog{});
    // Nested canvases are in this list too and start from the plain screen placement, so an
    // ancestor's local scale doesn't reach them.
    for (Canvas* canvas : roots) DrawNode(canvas->transform(), screen);
    quads_.Flush();
}

void UiRenderer::DrawNode(Transform* node, Placement parent) {
    GameObject* object = node->gameObject();
    // Returning here leaves out the whole subtree, not just this node.
    if (!object->activeInHierarchy() || object->IsDestroyRequested()) return;
    Placement here = parent;
    RectTransform* rt = object->GetComponent<RectTransform>();
    RectTransform::Rect rect;
    if (rt) rect = rt->rect();
    // Local scale acts about the pivot, and on everything below; a canvas itself never scales.
    if (rt && !object->GetComponent<Canvas>()) {
        Vector3 s = node->localScale();
        float px = rect.x + rect.width * rt->pivot.x;
        float py = rect.y + rect.height * rt->pivot.y;
        // The offset keeps the pivot still. With px 100, a local scale of 2 and an identity
        // parent, tx is -100: x = 100 stays at 100 and x = 110 goes to 120.
        here.tx = parent.sx * px * (1 - s.x) + parent.tx;
        here.ty = parent.sy * py * (1 - s.y) + parent.ty;
        here.sx = parent.sx * s.x;
        here.sy = parent.sy * s.y;
    }
    auto place = [&here](float x, float y) {
        return Vector3{x * here.sx + here.tx, y * here.sy + here.ty, 0};
    };

    if (rt) {
        // Components draw in list order, so a later graphic on the same object covers an earlier
        // one.
        for (const auto& component : object->components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->isActiveAndEnabled() || graphic->IsDestroyRequested())
                continue;
            const Color color = graphic->drawnColor();
            if (color.a <= Graphic::kUnseenAlpha) continue;
            if (auto* image = dynamic_cast<Image*>(graphic)) {
                RectTransform::Rect r = rect;
                unsigned texture = textures_.Get(image->sprite);
                if (texture && image->preserveAspect && r.width > 0 && r.height > 0) {
                    float aspect = static_cast<float>(image->sprite->width) / image->sprite->height;
                    // Fits the largest box of the sprite's shape into the rect and shares out the
                    // spare room by the pivot. A square sprite in 200 x 100 becomes 100 x 100,
                    // moved right by 50 for a pivot of 0.5.
                    float w = std::min(r.width, r.height * aspect), h = w / aspect;
                    r = {r.x + (r.width - w) * rt->pivot.x, r.y + (r.height - h) * rt->pivot.y, w,
                         h};
                }
                const Vector3 corners[4] = {place(r.x, r.y), place(r.x + r.width, r.y),
                                            place(r.x + r.width, r.y + r.height),
                                            place(r.x, r.y + r.height)};
                const float uv[4] = {0, 0, 1, 1};
                quads_.Add(corners, uv, color, texture,
                           texture ? QuadBatch::Fill::Picture : QuadBatch::Fill::Colour);
            } else if (auto* text = dynamic_cast<Text*>(graphic)) {
                if (text->text.empty() || text->fontSize <= 0) continue;
                // Rasterise at the screen's size so the glyphs stay sharp; lay out in reference
                // pixels.
                const int pixels =
                    std::max(1, static_cast<int>(std::lround(text->fontSize * rasterScale_)));
                const GlyphAtlas::Face* face = glyphs_.GetFace(text->font.get(), pixels);
                if (!face) continue;
                // Layout pixels per reference pixel, taken from the size actually rasterised,
                // since rounding and the clamp in GetFace make it differ from rasterScale_. Font
                // size 20 at scale 1.5 gives 30 pixels and k = 1.5; size 300 at scale 1 is capped
                // at 256, and k makes up the difference.
                const float k = static_cast<float>(std::min(pixels, GlyphAtlas::kMaxPixelSize)) /
                                text->fontSize;
                // Alignment values run row by row, three to a row: 5 gives column 2 and row 1,
                // which is right-aligned and vertically centred.
                const int column = static_cast<int>(text->alignment) % 3;
                const int row = static_cast<int>(text->alignment) / 3;
                // A rect of zero width passes a wrapWidth of 0, which turns wrapping off.
                TextLayout layout = TextLayout::Build(glyphs_, *face, text->text, rect.width * k,
                                                      column * 0.5f, text->lineSpacing);
                const float blockHeight = layout.height / k;
                // Row 0 puts the block's top at the rect's top, row 2 its bottom at the rect's
                // bottom. A block taller than the rect spills out rather than being cut.
                const float top = rect.y + rect.height - (rect.height - blockHeight) * row * 0.5f;
                const float left = rect.x;
                for (const auto& q : layout.quads) {
                    float x0 = left + q.x0 / k, x1 = left + q.x1 / k;
                    // Layout y grows downward and UI y upward, so a quad's top edge y0 becomes the
                    // larger coordinate y1.
                    float y1 = top - q.y0 / k, y0 = top - q.y1 / k;
                    const Vector3 corners[4] = {place(x0, y0), place(x1, y0), place(x1, y1),
                                                place(x0, y1)};
                    const float uv[4] = {q.u0, q.v0, q.u1, q.v1};
                    quads_.Add(corners, uv, color, glyphs_.texture(), QuadBatch::Fill::Coverage);
                }
            }
        }
    }
    for (int i = 0; i < node->childCount(); ++i) {
        Transform* child = node->GetChild(i);
        // A nested canvas sorts, and draws, on its own.
        if (!child->gameObject()->GetComponent<Canvas>()) DrawNode(child, here);
    }
}

}  // namespace engine
