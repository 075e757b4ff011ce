#pragma once

#include <vector>

#include "Resource/Scripts/Anomaly/AnomalyBase.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Light.h"

namespace game {

// Puts the corridor lights out one after another, each with a short fade and an electric
// sound; deactivation brings back the intensities they had at the start step.
class ImpactAnomaly_LightsOut : public AnomalyBase {
public:
    std::vector<engine::Ref<engine::Light>> corridorLights;  // in the order they go out
    float intervalBetweenLights = 0.3f;              // seconds of game time after each light
    float turnOffDuration = 0.1f;                    // fade of each light
    engine::Ref<engine::AudioSource> electricSound;  // restarted as each light starts to go out

    void Start() override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine TurnOffSequence();

    std::vector<float> originalIntensities;  // one per light, from the start step; 0 when empty
    engine::RoutineHandle sequenceRoutine;   // the sequence started last; never cleared
};

}  // namespace game
