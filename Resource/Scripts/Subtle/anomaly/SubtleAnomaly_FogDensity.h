#pragma once

#include "Resource/Scripts/Anomaly/AnomalyBase.h"
#include "engine/core/Routine.h"

namespace game {

// Thickens the global fog and thins it back over the same duration, into the next floor.
class SubtleAnomaly_FogDensity : public AnomalyBase {
public:
    float targetDensity = 0.08f;
    float duration = 4.0f;      // seconds of game time, each way
    float originalDensity = 0;  // read at the start step
    engine::RoutineHandle fogRoutine;

    void Start() override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine LerpFog(float target);
};

}  // namespace game
