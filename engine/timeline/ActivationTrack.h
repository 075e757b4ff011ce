#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// Keeps its object active during its clips and inactive between them, while the timeline plays.
// Stopping the timeline leaves the object as it is.
// Clock sums of 1/60 s frames miss exact times by a hair; edges within this count as reached.
inline constexpr double kTimeTolerance = 1e-6;

struct ActivationTrack {
    struct Clip {
        double start = 0;  // seconds; active for start <= time < end
        double end = 0;
    };
    Ref<GameObject> target;
    std::vector<Clip> clips;

    bool ActiveAt(double time) const;
};

}  // namespace engine
