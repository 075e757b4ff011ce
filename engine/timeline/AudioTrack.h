#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace engine {

// Plays each clip on its source once the timeline passes the clip's start; stopping the timeline
// stops the source.
struct AudioTrack {
    struct Clip {
        double start = 0;
        std::shared_ptr<AudioClip> clip;
        float volume = 1;
    };
    Ref<AudioSource> source;
    std::vector<Clip> clips;
};

}  // namespace engine
