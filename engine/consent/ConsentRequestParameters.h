/*
 * Carries the input of one consent update, where absent debug settings mean an ordinary request.
 */
#pragma once

#include <optional>

#include "engine/consent/ConsentDebugSettings.h"

namespace engine {

struct ConsentRequestParameters {
    std::optional<ConsentDebugSettings> debugSettings;
};

}  // namespace engine
