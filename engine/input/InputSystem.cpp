#include "engine/input/internal/InputSystem.h"

#include "engine/input/Cursor.h"

namespace engine {

void InputSystem::ReadInput() {
    frame_.BeginFrame();
    if (backend_) backend_->ReadFrame(frame_);
}

void InputSystem::OnSceneUnloading() {
    Cursor::lockState = CursorLockMode::None;
    Cursor::visible = true;
    uiReport_ = {};
}

void InputSystem::SetBackend(std::unique_ptr<InputBackend> backend) {
    // Keys held by the old backend would otherwise never be let go.
    frame_ = InputFrame{};
    backend_ = std::move(backend);
}

}  // namespace engine
