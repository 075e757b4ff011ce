#pragma once

#include <memory>

#include "Resource/Scripts/Anomaly/AnomalyBase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/timeline/TimelinePlayer.h"

namespace game {

// Shows a figure and either plays the timeline that stages the scare or, without one, glides
// the figure onto the player, screams and hides it a second later.
class ImpactAnomaly_JumpScare : public AnomalyBase {
public:
    engine::Ref<engine::TimelinePlayer> director;
    engine::Ref<engine::GameObject> npcObject;  // the scene starts with it hidden
    engine::Ref<engine::AudioSource> screamSource;
    std::shared_ptr<engine::AudioClip> screamClip;
    bool useTimelineFallback = false;  // the built-in scare even with a director

    static constexpr float kGlideSeconds = 1.5f;
    static constexpr float kHideAfterScreamSeconds = 1.0f;

protected:
    void OnActivate() override;
    // Stops the timeline and hides the figure; a running scare goes on to its end.
    void OnDeactivate() override;

private:
    engine::Routine CleanupAfter(float seconds);
    engine::Routine FallbackJumpScare();
};

}  // namespace game
