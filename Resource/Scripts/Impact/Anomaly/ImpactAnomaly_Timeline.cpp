/*
 * Plays the director's timeline from the start and, if autoDeactivateOnEnd is set, deactivates
 * itself after the timeline's length.
 */
#include "Resource/Scripts/Impact/Anomaly/ImpactAnomaly_Timeline.h"

namespace game {

void ImpactAnomaly_Timeline::OnActivate() {
    if (!director) return;
    director->SetTime(0);
    director->Play();
    if (autoDeactivateOnEnd) endWait = StartRoutine(WaitForEnd());
}

void ImpactAnomaly_Timeline::OnDeactivate() {
    // A wait left running would later cut off a new activation.
    StopRoutine(endWait);
    if (!director) return;
    director->Stop();  // also rewinds to 0
}

engine::Routine ImpactAnomaly_Timeline::WaitForEnd() {
    co_await engine::WaitForSeconds{static_cast<float>(director->duration())};
    Deactivate();
}

}  // namespace game
