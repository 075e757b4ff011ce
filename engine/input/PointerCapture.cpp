/*
 * Combines the game's cursor lock with the UI's report into one capture decision, remembering the
 * previous one to detect changes.
 */
#include "engine/input/PointerCapture.h"

#include "engine/core/Engine.h"
#include "engine/input/Cursor.h"
#include "engine/input/internal/InputSystem.h"

namespace engine {

bool PointerCapture::Update() {
    InputSystem::UiReport ui;
    if (Engine::Exists())
        if (const auto* input = Engine::Current().FindSystem<InputSystem>()) ui = input->uiReport();
    const bool gameLocked = Cursor::lockState == CursorLockMode::Locked;
    if (gameLocked != gameLocked_) {
        gameLocked_ = gameLocked;
        // A change of the lock in either direction cancels a capture made by a click.
        recaptured_ = false;
    }
    if (!gameLocked && !captured_ && !ui.blockingScreenUp && ui.pressMissedUi) recaptured_ = true;
    // A blocking screen only suspends the capture; recaptured_ survives it.
    const bool capture = (gameLocked || recaptured_) && !ui.blockingScreenUp;
    const bool changed = capture != captured_;
    captured_ = capture;
    return changed;
}

}  // namespace engine
