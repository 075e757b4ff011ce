/*
 * Compares the player's forward direction with the direction to the object each frame while
 * active, and toggles the object only when a threshold is crossed.
 */
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_BehindYou.h"

namespace game {

void SubtleAnomaly_BehindYou::OnActivate() {
    // The per-frame step does the work, from the next frame on.
}

void SubtleAnomaly_BehindYou::OnDeactivate() {
    isShowing = false;
    if (behindObject) behindObject->SetActive(false);
}

void SubtleAnomaly_BehindYou::Update() {
    if (!isActive) return;
    if (!player || !behindObject) return;
    engine::Vector3 d = behindObject->transform()->position() - player->position();
    float length = d.magnitude();
    // Almost coinciding positions give a zero vector; its dot product of 0 changes nothing at the
    // default threshold.
    d = length > 0.00001f ? d / length : engine::Vector3{};
    float dot = engine::Vector3::Dot(d, player->forward());
    if (dot < dotThreshold && !isShowing) {
        behindObject->SetActive(true);
        isShowing = true;
    } else if (dot > 0 && isShowing) {
        behindObject->SetActive(false);
        isShowing = false;
    }
}

}  // namespace game
