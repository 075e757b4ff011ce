#pragma once

#include <string>

namespace engine {

// What watching a rewarded advertisement to its end earns.
struct AdReward {
    std::string type;
    double amount = 0;
};

}  // namespace engine
