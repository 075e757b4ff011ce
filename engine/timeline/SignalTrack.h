#pragma once

#include <string>
#include <vector>

namespace engine {

// Markers that notify the receivers on the player's object when the timeline passes them.
struct SignalTrack {
    struct Marker {
        double time = 0;
        std::string name;
    };
    std::vector<Marker> markers;
};

}  // namespace engine
