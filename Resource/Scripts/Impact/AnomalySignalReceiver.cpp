/*
 * Relays each timeline notification to the scene event without filtering, so every marker causes
 * the same reaction.
 */
#include "Resource/Scripts/Impact/AnomalySignalReceiver.h"

namespace game {

void AnomalySignalReceiver::OnNotify(engine::TimelinePlayer& /*origin*/,
                                     const engine::SignalTrack::Marker& /*notification*/,
                                     engine::Object* /*context*/) {
    onSignalReceived.Invoke();
}

}  // namespace game
