#pragma once

#include <vector>

#include "engine/input/InputBackend.h"
#include "engine/input/InputScript.h"

namespace engine {

// Plays an input script on real time (fixed in headless runs, so every run is the same).
// The script begins with the first frame it is read in: an event at 0 happens in that frame.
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
};

}  // namespace engine
