#pragma once

#include <chrono>
#include <filesystem>

#include "engine/consent/ConsentOutcome.h"
#include "engine/services/ReportClock.h"

namespace engine {

// How the consent stand-in behaves. Read at each request, so a test may change it between two.
struct ConsentSettings {
    ConsentOutcome outcome = ConsentOutcome::NotRequired;
    std::chrono::milliseconds latency{50};
    ReportClock clock = ReportClock::Frames;  // what latency counts on
    // Windowed runs: a form's panel is drawn and waits for its buttons. Otherwise the panel is
    // there undrawn, and it is dismissed by itself after this many seconds of
    // Time::realtimeSinceStartup.
    bool drawPanels = false;
    double autoCloseSeconds = 3;
    // Where the stored consent lives; empty for the user's data directory
    // ($XDG_DATA_HOME/corridor, else ~/.local/share/corridor). Read when the stand-in starts.
    std::filesystem::path storeDirectory;
};

}  // namespace engine
