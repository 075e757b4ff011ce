/*
 * Plays one clip several times from a single routine that waits between plays. The base class
 * marks the prop used before OnInteract runs; isPlaying also keeps it withdrawn when it is reset
 * while the sound still goes on.
 */
#include "Resource/Scripts/System/Interactable/SoundInteractable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace game {

void SoundInteractable::Start() {
    if (audioSource) return;
    audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
}

void SoundInteractable::OnInteract(bool isAnomaly) {
    if (!isPlaying) StartRoutine(PlaySound(isAnomaly));
}

engine::Routine SoundInteractable::PlaySound(bool isAnomaly) {
    isPlaying = true;
    std::shared_ptr<engine::AudioClip> clip;
    int count = 0;
    float pause = 0;
    if (isAnomaly) {
        if (!anomalyClips.empty())
            clip = anomalyClips[engine::Random::Range(0, static_cast<int>(anomalyClips.size()))];
        count = std::max(1, anomalyPlayCount);
        pause = anomalyInterval;
    } else {
        clip = normalClip;
        count = std::max(1, normalPlayCount);
        pause = normalInterval;
    }
    // Without a clip the flag has to drop before leaving, or the prop would stay busy for good.
    if (!clip) {
        isPlaying = false;
        co_return;
    }
    for (int i = 0; i < count; ++i) {
        audioSource->PlayOneShot(clip);
        // With the normal defaults a 2 s clip starts at about 0 and 2.5 s, and the prop is free
        // again at 5 s.
        co_await engine::WaitForSeconds{clip->length() + pause};
    }
    isPlaying = false;
}

}  // namespace game
