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

    // What the screen UI saw in its last frame, for a backend that maps the real pointer.
    struct UiReport {
        bool blockingScreenUp = false;  // a screen covers the corridor
        bool pressMissedUi = false;     // a pointer press of that frame hit no UI element
    };

    // A new scene starts with the game's cursor free: the one that locked it is gone.
    void OnSceneUnloading() override;

    void SetBackend(std::unique_ptr<InputBackend> backend);
    void ReportUi(UiReport report) { uiReport_ = report; }
    const UiReport& uiReport() const { return uiReport_; }
    InputBackend* backend() const { return backend_.get(); }
    const InputFrame& frame() const { return frame_; }

private:
    std::unique_ptr<InputBackend> backend_;
    InputFrame frame_;
    UiReport uiReport_;
};

}  // namespace engine
