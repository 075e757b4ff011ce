/*
 * Turns the director's play state into two one-time events: held_ keeps the last state seen, so
 * Take and Release each run once per change.
 */
#include "scenes/DoorHeldByTimeline.h"

#include "engine/core/GameObject.h"

namespace scenes {

void DoorHeldByTimeline::Awake() {
    promptCollider_ = door->GetComponent<engine::Collider>();
}

void DoorHeldByTimeline::LateUpdate() {
    const bool playing = director->isPlaying();
    if (playing && !held_)
        Take();
    else if (!playing && held_)
        Release();
    else if (held_ && (door->IsAnimating() || door->IsOpen()))
        CloseUnderTimeline();
}

void DoorHeldByTimeline::Take() {
    held_ = true;
    promptCollider_->SetEnabled(false);
    CloseUnderTimeline();
}

void DoorHeldByTimeline::Release() {
    held_ = false;
    door->ResetDoor();
    promptCollider_->SetEnabled(true);
}

// ResetDoor moves the pivot itself, so Evaluate must come second to put the timeline's pose back.
void DoorHeldByTimeline::CloseUnderTimeline() {
    door->ResetDoor();  // stops a turn where it stands and snaps the pivot to closed
    director->Evaluate();
}

}  // namespace scenes
