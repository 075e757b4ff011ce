/*
 * Sets and fades a canvas group's opacity; a fade moves alpha alone and leaves clickability and
 * pointer blocking to the closing SetPanel.
 */
#include "Resource/Scripts/UI/PanelFade.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace game {

void SetPanel(engine::CanvasGroup& group, float alpha) {
    group.alpha = alpha;
    group.interactable = alpha > 0;
    group.blocksRaycasts = alpha > 0;
}

engine::Routine FadePanel(engine::Ref<engine::CanvasGroup> group, float target, float duration,
                          FadeClock clock) {
    const float start = group->alpha;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed +=
            clock == FadeClock::Game ? engine::Time::deltaTime : engine::Time::unscaledDeltaTime;
        // The last step may overshoot: 0.21 s of a 0.2 s fade gives 1.05, clamped to 1.
        group->alpha = start + (target - start) * engine::Mathf::Clamp01(elapsed / duration);
        co_await engine::NextFrame{};
    }
    SetPanel(*group, target);
}

}  // namespace game
