/*
 * Keeps voices as plain records and leaves the sounding to AudioSystem. Playing fills a Voice and
 * tracks the source; the system then advances the position, starts the backend voice and removes
 * what has ended.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

bool AudioSource::CanSound() const {
    if (enabled() && gameObject()->activeInHierarchy() && !IsDestroyRequested()) return true;
    Log::Warning("AudioSource: cannot play a disabled or inactive source: " + ToString());
    return false;
}

void AudioSource::Track() {
    Engine::Current().GetOrAddSystem<AudioSystem>().Track(this);
}

void AudioSource::Play() {
    if (!clip || !CanSound()) return;
    // The old voice is stopped before main_ is overwritten, since its handle would be lost with
    // it.
    if (hasMain_)
        if (auto* system = Engine::Current().FindSystem<AudioSystem>()) system->StopVoice(main_);
    // Handle -1 makes the system start a backend voice at its next Present.
    main_ = Voice{clip, 1, loop, 0, -1};
    hasMain_ = true;
    Track();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !CanSound()) return;
    oneShots_.push_back(Voice{std::move(oneShot), volumeScale, false, 0, -1});
    Track();
}

void AudioSource::Stop() {
    if (auto* system = Engine::Current().FindSystem<AudioSystem>()) {
        if (hasMain_) system->StopVoice(main_);
        for (auto& voice : oneShots_) system->StopVoice(voice);
        // The system holds plain pointers, so a source has to leave its list before it is
        // destroyed.
        system->Untrack(this);
    }
    hasMain_ = false;
    main_ = Voice{};
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    return hasMain_ || !oneShots_.empty();
}

float AudioSource::time() const {
    return hasMain_ ? static_cast<float>(main_.position) : 0.0f;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
