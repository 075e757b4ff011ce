#pragma once

#include <optional>

namespace engine {

// Settings applied to every later request; an entry left unset keeps the service's default.
struct AdRequestConfiguration {
    std::optional<bool> publisherFirstPartyIdEnabled;
};

}  // namespace engine
