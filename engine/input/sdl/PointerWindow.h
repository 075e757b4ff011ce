#pragma once

namespace engine {

// The window's pointer as the SDL backend drives it: the SDL window's own in a windowed run,
// a recording stand-in in tests.
class PointerWindow {
public:
    virtual ~PointerWindow() = default;
    // Captured: hidden, held in the window, reporting relative motion (mouse-look).
    virtual void SetCaptured(bool captured) = 0;
    virtual void SetVisible(bool visible) = 0;
};

}  // namespace engine
