/*
 * Resolves anchored rectangles into canvas space by recursing up the parents on every call, with
 * nothing cached. Layout and scale are kept apart: rect() gives the unscaled rectangle,
 * placement() the accumulated scaling, and canvasRect() joins the two.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

bool RectTransform::IsCanvasRoot() const {
    return GetComponent<Canvas>() != nullptr;
}

// Objects without a RectTransform are skipped. The search stops at a canvas that has none, so
// layout does not leak into an outer canvas.
const RectTransform* RectTransform::ParentRect() const {
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        if (const auto* r = t->gameObject()->GetComponent<RectTransform>()) return r;
        if (t->gameObject()->GetComponent<Canvas>()) return nullptr;
    }
    return nullptr;
}

RectTransform::Rect RectTransform::rect() const {
    Vector2 canvas = Canvas::size();
    // A canvas root fills the canvas whatever its own anchors and size say.
    if (IsCanvasRoot()) return {0, 0, canvas.x, canvas.y};
    const RectTransform* parentRect = ParentRect();
    Rect parent = parentRect ? parentRect->rect() : Rect{0, 0, canvas.x, canvas.y};
    float minX = parent.x + anchorMin.x * parent.width;
    float maxX = parent.x + anchorMax.x * parent.width;
    float minY = parent.y + anchorMin.y * parent.height;
    float maxY = parent.y + anchorMax.y * parent.height;
    Rect r;
    r.width = maxX - minX + sizeDelta.x;
    r.height = maxY - minY + sizeDelta.y;
    // The pivot is placed first, then the corner is derived from it. In a 1280-wide parent with
    // the default fields, both anchors fall at 640, the width is 100, and x is 640 - 50 = 590.
    float pivotX = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
    float pivotY = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
    r.x = pivotX - pivot.x * r.width;
    r.y = pivotY - pivot.y * r.height;
    return r;
}

RectTransform::Placement RectTransform::placement() const {
    if (IsCanvasRoot()) return {};
    const RectTransform* parentRect = ParentRect();
    Placement parent = parentRect ? parentRect->placement() : Placement{};
    Rect own = rect();
    Vector2 p{own.x + pivot.x * own.width, own.y + pivot.y * own.height};
    Vector3 s = transform()->localScale();
    // Own scale about the pivot, then the parent's placement.
    Vector2 offset{p.x * (1 - s.x), p.y * (1 - s.y)};
    return {
        {parent.offset.x + parent.scale.x * offset.x, parent.offset.y + parent.scale.y * offset.y},
        {parent.scale.x * s.x, parent.scale.y * s.y}};
}

RectTransform::Rect RectTransform::canvasRect() const {
    Rect own = rect();
    Placement m = placement();
    float x0 = m.offset.x + m.scale.x * own.x;
    float x1 = m.offset.x + m.scale.x * (own.x + own.width);
    float y0 = m.offset.y + m.scale.y * own.y;
    float y1 = m.offset.y + m.scale.y * (own.y + own.height);
    // A negative scale swaps the edges; the minimum and absolute values restore a lower-left
    // corner and positive size, which Contains needs.
    return {std::fmin(x0, x1), std::fmin(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
}

}  // namespace engine
