#pragma once

#include <chrono>
#include <filesystem>

#include "engine/consent/ConsentOutcome.h"

namespace engine {

// How the consent stand-in behaves. Read at each request, so a test may change it between two.
struct ConsentSettings {
    ConsentOutcome outcome = ConsentOutcome::NotRequired;
    std::chrono::milliseconds latency{50};
    bool drawPanels = false;      // windowed runs: a form waits for its close button
    double autoCloseSeconds = 3;  // otherwise it is dismissed by itself after this much real time
    // Where the stored consent lives; empty for the user's data directory
    // ($XDG_DATA_HOME/corridor, else ~/.local/share/corridor). Read when the stand-in starts.
    std::filesystem::path storeDirectory;
};

}  // namespace engine
