/*
 * Asks the UI system late each frame whether a screen stands above this canvas, and drives all
 * three group settings from that one answer.
 */
#include "scenes/HiddenUnderScreens.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UISystem.h"

namespace scenes {

void HiddenUnderScreens::Awake() {
    canvas_ = GetComponent<engine::Canvas>();
    group_ = GetComponent<engine::CanvasGroup>();
}

void HiddenUnderScreens::LateUpdate() {
    if (!canvas_ || !group_) return;
    const bool clear =
        !engine::Engine::Current().GetOrAddSystem<engine::UISystem>().IsScreenShownAbove(*canvas_);
    group_->alpha = clear ? 1.0f : 0.0f;
    // Alpha alone would leave unseen buttons answering.
    group_->interactable = clear;
    group_->blocksRaycasts = clear;
}

}  // namespace scenes
