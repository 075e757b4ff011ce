#pragma once

namespace engine {

// Whether the pointer is captured for mouse-look, decided the same way for the window and for a
// script: captured while the game's cursor is locked and no blocking screen is up. After Escape
// has freed the game's cursor, a click that no UI element caught (a click into the corridor)
// captures it again without touching the game's cursor; Escape frees it again.
class PointerCapture {
public:
    // Escape went down since the last Update.
    void OnEscape() { recaptured_ = false; }
    // Decides from the game's cursor and the UI's report of its last frame, once per frame before
    // the frame's input is handed on; returns whether the decision changed.
    bool Update();
    bool captured() const { return captured_; }

private:
    bool captured_ = false;
    bool recaptured_ = false;  // captured by a click while the game's cursor is free
    bool gameLocked_ = false;  // the game's cursor lock as last seen
};

}  // namespace engine
