#pragma once

#include <chrono>

#include "engine/ads/AdOutcome.h"
#include "engine/ads/AdRevenue.h"
#include "engine/ads/AdReward.h"
#include "engine/services/ReportClock.h"

namespace engine {

// How the advertising stand-in behaves. Read at each request, so a test may change it between two.
struct AdServiceSettings {
    AdOutcome outcome = AdOutcome::Fill;
    std::chrono::milliseconds latency{50};    // from a request (or a close) to its report
    ReportClock clock = ReportClock::Frames;  // what latency counts on
    // Windowed runs: a shown advertisement's panel is drawn and waits for its close button.
    // Otherwise the panel is there undrawn, and it closes by itself after this many seconds of
    // Time::realtimeSinceStartup.
    bool drawPanels = false;
    double autoCloseSeconds = 3;
    AdRevenue revenuePerShow{1500, "USD"};
    AdReward reward{"coin", 10};
};

}  // namespace engine
