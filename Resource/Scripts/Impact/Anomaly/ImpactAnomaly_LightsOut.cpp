/*
 * Runs one coroutine that walks the light list in order, fading each light to 0 and pausing before
 * the next. Start records the intensities that deactivation writes back, so it has to run before
 * the first activation.
 */
#include "Resource/Scripts/Impact/Anomaly/ImpactAnomaly_LightsOut.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace game {

void ImpactAnomaly_LightsOut::Start() {
    originalIntensities.assign(corridorLights.size(), 0.0f);
    for (size_t i = 0; i < corridorLights.size(); ++i)
        if (corridorLights[i]) originalIntensities[i] = corridorLights[i]->intensity;
}

void ImpactAnomaly_LightsOut::OnActivate() {
    // An earlier sequence still running would fade the same lights at the same time.
    if (sequenceRoutine != engine::RoutineHandle{}) StopRoutine(sequenceRoutine);
    sequenceRoutine = StartRoutine(TurnOffSequence());
}

void ImpactAnomaly_LightsOut::OnDeactivate() {
    // Stopped before the restore, or the running fade would darken its light again.
    if (sequenceRoutine != engine::RoutineHandle{}) StopRoutine(sequenceRoutine);
    // Before the start step nothing is stored, so there is nothing to restore.
    for (size_t i = 0; i < corridorLights.size() && i < originalIntensities.size(); ++i)
        if (corridorLights[i]) corridorLights[i]->intensity = originalIntensities[i];
}

engine::Routine ImpactAnomaly_LightsOut::TurnOffSequence() {
    for (size_t i = 0; i < corridorLights.size(); ++i) {
        if (electricSound) electricSound->Play();
        if (engine::Ref<engine::Light> light = corridorLights[i]) {
            float elapsed = 0;
            const float start = light->intensity;
            while (elapsed < turnOffDuration) {
                elapsed += engine::Time::deltaTime;
                float t = engine::Mathf::Clamp01(elapsed / turnOffDuration);
                // From intensity 2, after 0.025 of 0.1 seconds, t is 0.25 and the light stands at
                // 1.5.
                light->intensity = start + (0 - start) * t;
                co_await engine::NextFrame{};
            }
            // Puts the light out even when turnOffDuration is 0 and the fade loop never runs.
            light->intensity = 0;
        }
        co_await engine::WaitForSeconds{intervalBetweenLights};
    }
}

}  // namespace game
