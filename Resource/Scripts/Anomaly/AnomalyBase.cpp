/*
 * Activating and deactivating both clear the armed flag, so one arming lets a trigger volume start
 * the anomaly at most once.
 */
#include "Resource/Scripts/Anomaly/AnomalyBase.h"

namespace game {

void AnomalyBase::Activate() {
    isActive = true;
    isArmed = false;
    OnActivate();
}

void AnomalyBase::Deactivate() {
    isActive = false;
    isArmed = false;
    OnDeactivate();
}

void AnomalyBase::Arm() {
    isArmed = true;
}

}  // namespace game
