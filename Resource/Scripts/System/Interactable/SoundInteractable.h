#pragma once

#include <memory>
#include <vector>

#include "Resource/Scripts/System/InteractableAnomalyBase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

// A sound the player listens to: its clip played a set number of times from the own audio
// source. Busy, and not offered, until the last play and its pause have run out.
class SoundInteractable : public InteractableAnomalyBase {
public:
    std::shared_ptr<engine::AudioClip> normalClip;
    int normalPlayCount = 2;      // 0..10; at least one play
    float normalInterval = 0.5f;  // pause after each play, on top of the clip's length
    std::vector<std::shared_ptr<engine::AudioClip>> anomalyClips;
    int anomalyPlayCount = 1;  // 0..10; at least one play
    float anomalyInterval = 0.3f;
    engine::Ref<engine::AudioSource> audioSource;  // found on the own object or added there

    bool IsInteractable() override { return !used && !isPlaying; }
    bool IsPlaying() const { return isPlaying; }

    void Start() override;

protected:
    void OnInteract(bool isAnomaly) override;

private:
    engine::Routine PlaySound(bool isAnomaly);

    bool isPlaying = false;
};

}  // namespace game
