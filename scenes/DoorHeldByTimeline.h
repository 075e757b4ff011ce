#pragma once

#include "Resource/Scripts/System/Interactable/Door2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/timeline/TimelinePlayer.h"

namespace scenes {

// Hands a hinged door to a timeline that turns its pivot, one owner at a time. While the
// director plays, the door is closed in state and not offered (its prompt collider is off),
// and a turn started under it, by a press that was on its way, is undone on the frame it
// began. When the director stops, by the anomaly's end or by the round transition, the door is
// reset to closed and offered again.
class DoorHeldByTimeline : public engine::Behaviour {
public:
    engine::Ref<engine::TimelinePlayer> director;
    engine::Ref<game::Door2> door;

    void Awake() override;
    // After the routines that turn the door and before the frame is drawn, so no frame shows
    // the door's own turn while the timeline holds it.
    void LateUpdate() override;

private:
    void Take();
    void Release();
    // Closes the door in state and gives the pivot back its pose on the timeline.
    void CloseUnderTimeline();

    // On the door's object, where the prompt finds the door.
    engine::Ref<engine::Collider> promptCollider_;
    bool held_ = false;
};

}  // namespace scenes
