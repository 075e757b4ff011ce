#pragma once

#include <string>

namespace engine {

struct SystemInfo {
    // Stable for this machine: derived from its machine identifier.
    static std::string deviceUniqueIdentifier();
};

}  // namespace engine
