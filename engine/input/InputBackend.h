#pragma once

namespace engine {

class InputFrame;

// A source of input: the window's keyboard and mouse, or a script. Called once at the start
// of every frame, after the previous frame's presses were cleared.
class InputBackend {
public:
    virtual ~InputBackend() = default;
    virtual void ReadFrame(InputFrame& frame) = 0;
};

}  // namespace engine
