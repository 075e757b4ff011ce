#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace engine {

// Root of a screen UI tree. Its RectTransform children lay out in a 1280 x 720 reference space
// scaled to the screen; canvases with a higher sortingOrder draw (and catch presses) on top.
class Canvas : public Behaviour {
public:
    int sortingOrder = 0;
    static constexpr Vector2 referenceResolution{1280, 720};

    // Screen pixels per reference pixel. The height always matches the reference 720, so a
    // wider screen shows a wider canvas and nothing is cut off or letterboxed vertically.
    static float scaleFactor();
    // The canvas in reference pixels: 720 high, as wide as the screen's aspect makes it
    // (1280 on a 16:9 screen).
    static Vector2 size();
    // Screen pixels with (0, 0) at the top-left to canvas reference pixels with y up.
    static Vector2 ScreenToCanvas(Vector2 screenPixelsTopLeft);

    void Awake() override;
};

}  // namespace engine
