/*
 * Pairs each activation, which changes scene objects, with a deactivation that puts the normal
 * state back. The sign's colour and the light intensities are saved in Start, the audio clip at
 * each activation, while the sign text and the hidden character return to fixed values. Unset
 * scene references are skipped.
 */
#include "Resource/Scripts/Anomaly/ExampleAnomalies.h"

#include "engine/core/Random.h"

namespace game {

void SignTextAnomaly::Start() {
    if (signText) originalColor = signText->color;
}

void SignTextAnomaly::OnActivate() {
    if (!signText) return;
    signText->text = anomalyText;
    if (changeColor) signText->color = anomalyColor;
}

void SignTextAnomaly::OnDeactivate() {
    if (!signText) return;
    signText->text = normalText;
    if (changeColor) signText->color = originalColor;
}

void FlickerLightAnomaly::Start() {
    // Empty entries keep a 0, so the indexes of both lists stay aligned.
    originalIntensities.assign(lights.size(), 0.0f);
    for (size_t i = 0; i < lights.size(); ++i)
        if (lights[i]) originalIntensities[i] = lights[i]->intensity;
}

void FlickerLightAnomaly::OnActivate() {
    flickering = true;
    StartRoutine(FlickerRoutine());
}

void FlickerLightAnomaly::OnDeactivate() {
    // Clearing the flag ends the loop, and stopping the routine ends a wait in progress. Both come
    // before the restore, or a late switch could turn lights off again.
    flickering = false;
    StopAllRoutines();
    // at(): lights added after the start step have no recorded intensity and end the step.
    for (size_t i = 0; i < lights.size(); ++i) {
        if (!lights[i]) continue;
        lights[i]->SetEnabled(true);
        lights[i]->intensity = originalIntensities.at(i);
    }
}

engine::Routine FlickerLightAnomaly::FlickerRoutine() {
    while (flickering) {
        // Each light from its own state, so one that was off turns on while the others go off.
        for (const auto& light : lights)
            if (light) light->SetEnabled(!light->enabled());
        co_await engine::WaitForSeconds{
            engine::Random::Range(flickerMinInterval, flickerMaxInterval)};
    }
}

void NpcAppearAnomaly::OnActivate() {
    if (npcObject) npcObject->SetActive(true);
}

void NpcAppearAnomaly::OnDeactivate() {
    if (npcObject) npcObject->SetActive(false);
}

void AudioAnomaly::OnActivate() {
    if (!audioSource || !anomalyClip) return;
    originalClip = audioSource->clip;
    // Remembered separately, because an empty originalClip alone could also mean that no
    // activation has run.
    sourceWasEmpty_ = !originalClip;
    audioSource->Stop();
    audioSource->clip = anomalyClip;
    audioSource->Play();
}

void AudioAnomaly::OnDeactivate() {
    if (!audioSource) return;
    audioSource->Stop();
    if (sourceWasEmpty_) {
        audioSource->clip = nullptr;
        return;
    }
    // Without an earlier activation originalClip is empty, so the source keeps its present clip
    // and merely restarts it.
    if (originalClip) audioSource->clip = originalClip;
    audioSource->Play();
}

}  // namespace game
