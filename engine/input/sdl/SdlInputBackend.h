#pragma once

#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/input/InputBackend.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PointerCapture.h"
#include "engine/input/sdl/PointerWindow.h"

union SDL_Event;

namespace engine {

// Keyboard and mouse of the SDL window. W/A/S/D and the arrows make "Horizontal" and
// "Vertical"; every mapped key goes down and up; a left click is a pointer press.
//
// The pointer follows the game's cursor and the screens as PointerCapture decides: captured for
// mouse-look (hidden, held in the window) or free and visible. Mouse motion reaches "Mouse X" and
// "Mouse Y" only while the pointer is captured, and a click while captured presses at the screen
// centre, where the hidden pointer aims.
class SdlInputBackend : public InputBackend {
public:
    float mouseAxisPerPixel = 0.1f;  // with the controller's 2 degrees per unit: 0.2 deg per pixel

    // Without a pointer window, the SDL window's own pointer.
    explicit SdlInputBackend(std::unique_ptr<PointerWindow> pointer = nullptr);
    ~SdlInputBackend() override;

    // Fed by the driver with every SDL event, between frames.
    void HandleEvent(const SDL_Event& event);
    // What HandleEvent makes of the events, for a test without a window.
    void OnKey(KeyCode key, bool down);
    void OnMouseMotion(float dx, float dy);
    // A left button press at a drawable pixel, (0, 0) at the top-left.
    void OnMouseButtonDown(Vector2 pixel);
    void OnFocusLost();

    void ReadFrame(InputFrame& frame) override;
    bool pointerCaptured() const { return capture_.captured(); }

private:
    struct KeyChange {
        KeyCode key;
        bool down;
    };
    // Tells the pointer window what the capture rule decides for this frame.
    void UpdatePointer();

    std::unique_ptr<PointerWindow> pointer_;
    std::vector<KeyChange> changes_;
    std::vector<Vector2> presses_;
    std::vector<KeyCode> held_;
    float mouseX_ = 0, mouseY_ = 0;
    PointerCapture capture_;
    bool applied_ = false;  // the pointer window has been told the state once
};

// The engine's key for an SDL key symbol; KeyCode::None when the game has none for it.
KeyCode KeyCodeFromSdl(int sdlKeycode);

}  // namespace engine
