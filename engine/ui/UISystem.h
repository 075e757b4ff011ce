#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Button;
class Canvas;
class Graphic;

// Pointer presses and button shortcuts of the frame, read from the input layer right after the
// input system. A press goes to the topmost Graphic under it that is a raycast target and whose
// groups block raycasts; the Button on it or above it fires when it is interactable now. A press
// on any other catching element stops there. A shortcut key presses at most one button: the
// topmost one bound to it that the topmost blocking screen leaves exposed.
class UISystem final : public EngineSystem {
public:
    int order() const override { return -50; }  // after the input system (-100)
    void ReadInput() override;

    // Dispatches one press, as if the pointer went down at that screen pixel (top-left origin).
    // Returns the element that caught it, or nullptr.
    static Graphic* DispatchPress(Vector2 screenPixelsTopLeft);
    // Presses the topmost interactable button bound to key above the topmost blocking screen.
    // Returns the button pressed, or nullptr.
    static Button* DispatchShortcut(KeyCode key);
    // The topmost screen that covers the whole canvas and catches presses (a panel whose groups
    // block, an advertisement, a form), or nullptr. Nothing drawn under it gets a press or a key.
    static Graphic* TopmostBlockingScreen();
    // Whether a screen stands over canvas: on a canvas drawn after it, a press catcher covering
    // the whole canvas that blocks already or is drawn (fading in, it blocks only once shown).
    // A fade that catches no presses is no screen. Runs on lists the system keeps, so a caller
    // may ask every frame.
    bool IsScreenShownAbove(const Canvas& canvas);
    // Active and enabled graphics of every enabled canvas, back to front: canvases by
    // sortingOrder (then creation order), inside a canvas in hierarchy order.
    static std::vector<Graphic*> DrawOrder();

    // Lists reused from frame to frame, so a steady frame allocates nothing.
    struct Scratch {
        std::vector<Canvas*> canvases;
        std::vector<Graphic*> order;
    };

private:
    Scratch scratch_;
};

}  // namespace engine
