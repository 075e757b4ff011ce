#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Vector3.h"

namespace engine {

class Graphic;

// Pointer presses and button shortcuts of the frame, read from the input layer right after the
// input system. A press goes to the topmost Graphic under it that is a raycast target and whose
// groups block raycasts; the Button on it or above it fires when it is interactable now. A press
// on any other catching element stops there.
class UISystem final : public EngineSystem {
public:
    int order() const override { return -50; }  // after the input system (-100)
    void ReadInput() override;

    // Dispatches one press, as if the pointer went down at that screen pixel (top-left origin).
    // Returns the element that caught it, or nullptr.
    static Graphic* DispatchPress(Vector2 screenPixelsTopLeft);
    // Active and enabled graphics of every enabled canvas, back to front: canvases by
    // sortingOrder (then creation order), inside a canvas in hierarchy order.
    static std::vector<Graphic*> DrawOrder();

private:
    std::vector<Graphic*> order_;  // reused each frame, so dispatch allocates nothing
};

}  // namespace engine
