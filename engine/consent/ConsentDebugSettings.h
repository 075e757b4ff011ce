#pragma once

#include <string>
#include <vector>

#include "engine/consent/DebugGeography.h"

namespace engine {

// Applies only on a device whose identifier is listed.
struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceIds;
};

}  // namespace engine
