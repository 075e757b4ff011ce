/*
 * Moves the ceiling with one routine that serves both directions. Activation and deactivation each
 * stop the move under way before starting their own, since two running moves would both write the
 * height.
 */
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_CeilingLower.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace game {

void SubtleAnomaly_CeilingLower::Start() {
    if (ceiling) originalY = ceiling->position().y;
}

void SubtleAnomaly_CeilingLower::OnActivate() {
    if (!ceiling) return;
    StopRoutine(moveRoutine);
    // From the height at this moment, so a move back under way is not undone by a jump.
    moveRoutine = StartRoutine(MoveTo(ceiling->position().y - lowerAmount));
}

void SubtleAnomaly_CeilingLower::OnDeactivate() {
    if (!ceiling) return;
    StopRoutine(moveRoutine);
    moveRoutine = StartRoutine(MoveTo(originalY));
}

engine::Routine SubtleAnomaly_CeilingLower::MoveTo(float targetY) {
    float startY = ceiling->position().y;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime;
        // Clamped so a long last frame cannot overshoot: from 3 to 2.5 over 2 seconds, 0.5 seconds
        // in gives 2.875.
        float t = engine::Mathf::Clamp01(elapsed / duration);
        engine::Vector3 p = ceiling->position();
        ceiling->SetPosition({p.x, startY + (targetY - startY) * t, p.z});
        co_await engine::NextFrame{};
    }
    // Lands exactly on the target, also when a duration of 0 skips the loop.
    engine::Vector3 p = ceiling->position();
    ceiling->SetPosition({p.x, targetY, p.z});
}

}  // namespace game
