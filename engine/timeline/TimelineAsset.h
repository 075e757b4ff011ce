#pragma once

#include <memory>
#include <vector>

#include "engine/timeline/ActivationTrack.h"
#include "engine/timeline/AudioTrack.h"
#include "engine/timeline/SignalTrack.h"
#include "engine/timeline/TransformTrack.h"

namespace engine {

// A staged sequence, built by the scene: its length and its tracks, bound to the scene's
// objects. Held by std::shared_ptr.
class TimelineAsset {
public:
    double duration = 0;  // seconds
    std::vector<ActivationTrack> activationTracks;
    std::vector<TransformTrack> transformTracks;
    std::vector<AudioTrack> audioTracks;
    std::vector<SignalTrack> signalTracks;

    static std::shared_ptr<TimelineAsset> Create(double duration) {
        auto asset = std::make_shared<TimelineAsset>();
        asset->duration = duration;
        return asset;
    }
};

}  // namespace engine
