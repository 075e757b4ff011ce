#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace engine {

// A rectangle in the parent's rectangle (the canvas for a top element), in reference pixels
// with y up and (0, 0) at the parent's lower-left corner. The object's Transform localScale
// scales the rectangle about its pivot (a negative y turns it upside down).
class RectTransform : public Behaviour {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};  // pivot offset from the anchors' reference point
    Vector2 sizeDelta{100, 100};     // size beyond the anchors' span

    // Stretches over the whole parent.
    void StretchToParent();

    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;  // lower-left corner, reference pixels
        bool Contains(Vector2 p) const {
            return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
        }
    };
    // The rectangle in canvas reference pixels, scale not applied.
    Rect rect() const;
    // The rectangle as drawn: every local scale from here up applied about its pivot, so the
    // one the pointer hits. Width and height stay positive when a scale flips it.
    Rect canvasRect() const;

private:
    // Canvas position = offset + scale * point in this rectangle's unscaled layout space.
    struct Placement {
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };
    Placement placement() const;
    const RectTransform* ParentRect() const;
    bool IsCanvasRoot() const;
};

}  // namespace engine
