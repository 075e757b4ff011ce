/*
 * Answers the game's input queries from the frame of the current engine's InputSystem, which is
 * looked up again on each call.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/input/internal/InputSystem.h"

namespace engine {

namespace {

const InputFrame& CurrentFrame() {
    // Static, because callers keep a reference to it; without an engine or an input system every
    // key reads as up and every axis as 0.
    static const InputFrame none;
    const InputSystem* system =
        Engine::Exists() ? Engine::Current().FindSystem<InputSystem>() : nullptr;
    return system ? system->frame() : none;
}

}  // namespace

float Input::GetAxis(std::string_view name) {
    return CurrentFrame().axis(name);
}

bool Input::GetKeyDown(KeyCode key) {
    return CurrentFrame().wentDown(key);
}

bool Input::GetKey(KeyCode key) {
    return CurrentFrame().held(key);
}

const std::vector<Vector2>& Input::pointerPresses() {
    return CurrentFrame().pointerPresses();
}

void Input::SetBackend(std::unique_ptr<InputBackend> backend) {
    Engine::Current().GetOrAddSystem<InputSystem>().SetBackend(std::move(backend));
}

}  // namespace engine
