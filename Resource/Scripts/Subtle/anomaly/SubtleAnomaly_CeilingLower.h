#pragma once

#include "Resource/Scripts/Anomaly/AnomalyBase.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace game {

// Lowers a ceiling slowly and raises it back over the same duration, into the next floor.
class SubtleAnomaly_CeilingLower : public AnomalyBase {
public:
    engine::Ref<engine::Transform> ceiling;  // only its world height moves
    float lowerAmount = 0.5f;                // world units
    float duration = 2.0f;                   // seconds of game time, each way
    float originalY = 0;                     // read at the start step
    engine::RoutineHandle moveRoutine;

    void Start() override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine MoveTo(float targetY);
};

}  // namespace game
