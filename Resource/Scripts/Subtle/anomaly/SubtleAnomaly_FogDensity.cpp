/*
 * Ramps the global fog density towards a target and back to the value recorded at start. Only one
 * ramp runs at a time, because each new one stops the last.
 */
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_FogDensity.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"

namespace game {

using engine::RenderSettings;

void SubtleAnomaly_FogDensity::Start() {
    originalDensity = RenderSettings::fogDensity;
}

void SubtleAnomaly_FogDensity::OnActivate() {
    StopRoutine(fogRoutine);
    fogRoutine = StartRoutine(LerpFog(targetDensity));
}

void SubtleAnomaly_FogDensity::OnDeactivate() {
    StopRoutine(fogRoutine);
    fogRoutine = StartRoutine(LerpFog(originalDensity));
}

engine::Routine SubtleAnomaly_FogDensity::LerpFog(float target) {
    // Starting from the current density lets a ramp that interrupts another go on without a jump.
    float start = RenderSettings::fogDensity;
    float elapsed = 0;
    // Never switched off again: the scene's own fog state before the first ramp is not kept.
    RenderSettings::fog = true;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime;
        float t = engine::Mathf::Clamp01(elapsed / duration);
        RenderSettings::fogDensity = start + (target - start) * t;
        co_await engine::NextFrame{};
    }
    // Sets the exact target, and is the whole change when the duration is 0.
    RenderSettings::fogDensity = target;
}

}  // namespace game
