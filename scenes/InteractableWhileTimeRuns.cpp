/*
 * Copies whether the time scale is above zero into the button beside it, at wake and again late
 * each frame.
 */
#include "scenes/InteractableWhileTimeRuns.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace scenes {

void InteractableWhileTimeRuns::Awake() {
    button_ = GetComponent<engine::Button>();
    Apply();
}

void InteractableWhileTimeRuns::LateUpdate() {
    Apply();
}

void InteractableWhileTimeRuns::Apply() {
    if (button_) button_->interactable = engine::Time::timeScale > 0;
}

}  // namespace scenes
