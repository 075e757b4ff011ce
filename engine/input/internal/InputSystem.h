#pragma once

#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/input/InputBackend.h"
#include "engine/input/InputFrame.h"

namespace engine {

// The engine's input: the frame's state, filled by the installed backend before anything else
// runs in the frame. Without a backend every value stays zero.
class InputSystem : public EngineSystem {
public:
    int order() const override { return -100; }
    void ReadInput() override;

    void SetBackend(std::unique_ptr<InputBackend> backend);
    InputBackend* backend() const { return backend_.get(); }
    const InputFrame& frame() const { return frame_; }

private:
    std::unique_ptr<InputBackend> backend_;
    InputFrame frame_;
};

}  // namespace engine
