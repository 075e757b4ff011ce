#pragma once

#include "engine/timeline/SignalTrack.h"

namespace engine {

class Object;
class TimelinePlayer;

// Implemented by a component that wants a timeline's signals: every receiver on the player's
// object is told once for each marker the playing timeline passes.
class INotificationReceiver {
public:
    virtual ~INotificationReceiver() = default;
    // origin: the player; context: the player's object.
    virtual void OnNotify(TimelinePlayer& origin, const SignalTrack::Marker& notification,
                          Object* context) = 0;
};

}  // namespace engine
