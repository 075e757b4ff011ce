/*
 * Tests a time against the clips, shifting it by the tolerance at both edges so adjoining clips
 * leave no gap.
 */
#include "engine/timeline/ActivationTrack.h"

#include <algorithm>

namespace engine {

bool ActivationTrack::ActiveAt(double time) const {
    return std::any_of(clips.begin(), clips.end(), [time](const Clip& c) {
        return time + kTimeTolerance >= c.start && time + kTimeTolerance < c.end;
    });
}

}  // namespace engine
