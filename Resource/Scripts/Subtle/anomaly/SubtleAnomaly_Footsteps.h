#pragma once

#include <memory>

#include "Resource/Scripts/Anomaly/AnomalyBase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

// Footsteps at irregular intervals over an audio source; where the source stands is where
// they are heard.
class SubtleAnomaly_Footsteps : public AnomalyBase {
public:
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<engine::AudioClip> footstepClip;
    float interval = 0.6f;  // mean seconds of game time between two steps, +- 0.1
    engine::RoutineHandle footstepRoutine;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine PlayFootsteps();
};

}  // namespace game
