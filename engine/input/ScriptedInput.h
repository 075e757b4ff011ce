#pragma once

#include <vector>

#include "engine/input/InputBackend.h"
#include "engine/input/InputScript.h"
#include "engine/input/PointerCapture.h"

namespace engine {

// Plays an input script on real time (fixed in headless runs, so every run is the same).
// The script begins with the first frame it is read in: an event at 0 happens in that frame.
//
// The script plays the window's mouse, so it meets the window's pointer capture
// (PointerCapture.h): a held "Mouse X" or "Mouse Y" reaches the frame only while the
// pointer would be captured, and 0 otherwise (under a blocking screen, after Escape until a click
// into the corridor) while the script keeps holding it; a click while captured presses at the
// screen centre, where the hidden pointer aims. Keys, the walking axes and clicks on a free
// pointer are played as written.
class ScriptedInput : public InputBackend {
public:
    explicit ScriptedInput(InputScript script) : script_(std::move(script)) {}

    void ReadFrame(InputFrame& frame) override;
    // Every event has happened.
    bool finished() const { return next_ >= script_.events().size(); }

private:
    InputScript script_;
    size_t next_ = 0;
    bool started_ = false;
    double startTime_ = 0;
    std::vector<KeyCode> pressed_;  // down in the last frame, let go in this one
    PointerCapture capture_;
    float mouseX_ = 0, mouseY_ = 0;  // as the script holds them
};

}  // namespace engine
