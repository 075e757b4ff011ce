#pragma once

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/input/InputBackend.h"
#include "engine/input/KeyCode.h"

union SDL_Event;

namespace engine {

// Keyboard and mouse of the SDL window. W/A/S/D and the arrows make "Horizontal" and
// "Vertical"; relative mouse motion makes "Mouse X" and "Mouse Y" whether the cursor is locked
// or not; every mapped key goes down and up; a left click is a pointer press (the screen centre
// while the cursor is locked, where the hidden pointer aims).
class SdlInputBackend : public InputBackend {
public:
    float mouseAxisPerPixel = 0.1f;  // with the controller's 2 degrees per unit: 0.2 deg per pixel

    // Fed by the driver with every SDL event, between frames.
    void HandleEvent(const SDL_Event& event);
    void ReadFrame(InputFrame& frame) override;
    // Applies Cursor::lockState and Cursor::visible to the window's pointer (an SDL_Window*).
    void ApplyCursor(void* window);

private:
    struct KeyChange {
        KeyCode key;
        bool down;
    };
    std::vector<KeyChange> changes_;
    std::vector<Vector2> presses_;
    std::vector<KeyCode> held_;
    float mouseX_ = 0, mouseY_ = 0;
    int appliedLock_ = -1;
    int appliedVisible_ = -1;
};

// The engine's key for an SDL key symbol; KeyCode::None when the game has none for it.
KeyCode KeyCodeFromSdl(int sdlKeycode);

}  // namespace engine
