#pragma once

#include <chrono>

#include "engine/ads/AdOutcome.h"
#include "engine/ads/AdRevenue.h"
#include "engine/ads/AdReward.h"

namespace engine {

// How the advertising stand-in behaves. Read at each request, so a test may change it between two.
struct AdServiceSettings {
    AdOutcome outcome = AdOutcome::Fill;
    std::chrono::milliseconds latency{50};  // from a request (or a close) to its report
    bool drawPanels = false;      // windowed runs: a shown advertisement waits for its close button
    double autoCloseSeconds = 3;  // otherwise it closes by itself after this much real time
    AdRevenue revenuePerShow{1500, "USD"};
    AdReward reward{"coin", 10};
};

}  // namespace engine
