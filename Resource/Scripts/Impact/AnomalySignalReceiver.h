#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneEvent.h"
#include "engine/timeline/INotificationReceiver.h"

namespace game {

// Passes every notification that a timeline sends to its object on as a scene event, so a
// timeline can call scene operations at chosen moments.
class AnomalySignalReceiver : public engine::Behaviour, public engine::INotificationReceiver {
public:
    engine::SceneEvent<> onSignalReceived;

    // The notification's kind, origin and context are not looked at.
    void OnNotify(engine::TimelinePlayer& origin, const engine::SignalTrack::Marker& notification,
                  engine::Object* context) override;
};

}  // namespace game
