#pragma once

#include "Resource/Scripts/Anomaly/AnomalyBase.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/timeline/TimelinePlayer.h"

namespace game {

// Plays a staged timeline from its start and, by default, deactivates itself once the
// timeline's duration has passed.
class ImpactAnomaly_Timeline : public AnomalyBase {
public:
    engine::Ref<engine::TimelinePlayer> director;  // without it the anomaly does nothing
    bool autoDeactivateOnEnd = true;

protected:
    void OnActivate() override;
    // Stops and rewinds the timeline, and the end-wait with it.
    void OnDeactivate() override;

private:
    engine::Routine WaitForEnd();

    // Stopped at deactivation, so a wait from an earlier round never ends a later one.
    engine::RoutineHandle endWait;
};

}  // namespace game
