#pragma once

#include <cstdint>

namespace game {

// When an anomaly starts.
enum class AnomalyTriggerType : int32_t {
    Immediate = 0,  // activated at the round start, when it is drawn
    OnTrigger = 1,  // armed at the round start, activated by an AnomalyTrigger
};

}  // namespace game
