#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_LightFlicker.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace game {

void SubtleAnomaly_LightFlicker::Start() {
    originalIntensities.assign(lights.size(), 0.0f);
    for (size_t i = 0; i < lights.size(); ++i)
        if (lights[i]) originalIntensities[i] = lights[i]->intensity;
}

void SubtleAnomaly_LightFlicker::OnActivate() {
    active = true;
}

void SubtleAnomaly_LightFlicker::Update() {
    if (!active) return;
    float x = engine::Time::time * flickerSpeed;
    for (const auto& light : lights) {
        if (!light) continue;
        // The instance identifier gives each light its own curve along the shared time axis.
        float y = static_cast<float>(light->GetInstanceID());
        float t = engine::Mathf::Clamp01(engine::Mathf::PerlinNoise(x, y));
        light->intensity = minIntensity + (maxIntensity - minIntensity) * t;
    }
}

void SubtleAnomaly_LightFlicker::OnDeactivate() {
    active = false;
    // at(): lights added after the start step have no recorded intensity and end the step.
    for (size_t i = 0; i < lights.size(); ++i)
        if (lights[i]) lights[i]->intensity = originalIntensities.at(i);
}

}  // namespace game
