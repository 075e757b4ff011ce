#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ads/AdFormat.h"
#include "engine/ads/AdRequest.h"
#include "engine/ads/AdRequestConfiguration.h"
#include "engine/ads/AdServiceSettings.h"
#include "engine/core/ProcessSettings.h"

namespace engine {

// The advertising stand-in: start-up and request configuration. Start may be asked for more than
// once (each caller gets its report). Advertisements are served
// locally; every report comes from the stand-in's own worker thread after settings.latency,
// in the order the requests were made (see Interstitial, RewardedAd, Banner). The stand-in
// belongs to the current Engine: its worker is joined when the Engine goes.
class AdService {
public:
    // Set by the driver (command-line flags) or a test; a new engine puts back the defaults.
    static inline AdServiceSettings settings;

    // onStarted is reported once the service is up.
    static void Start(std::function<void()> onStarted);
    static void SetRequestConfiguration(const AdRequestConfiguration& configuration);
    static AdRequestConfiguration requestConfiguration();
    // When set, reports are handed to the main-loop queue instead of running on the worker.
    static void SetReportsOnMainLoop(bool onMainLoop);

    // What the stand-in was asked, for tests and diagnostics.
    struct LoadRecord {
        AdFormat format;
        std::string unitId;
        AdRequest request;
    };
    static const std::vector<LoadRecord>& loads();
    static int startCount();
    // Every configuration set so far, in order.
    static const std::vector<AdRequestConfiguration>& configurationsApplied();
    // Banners drawn on screen now (windowed runs).
    static size_t bannersDrawn();
    // Advertisements on screen now.
    static size_t screensOpen();
    // Nothing the worker would run without a further frame (see ReportWorker::idle).
    static bool idle();
    // Some report handed in has not run yet (on the frame clock: it waits for a later frame).
    static bool reportsPending();
    // Reports handed to the worker so far.
    static uint64_t reportCount();

private:
    static inline const bool settingsReset_ =
        ProcessSettings::Register(ProcessSettings::Lifetime::Engine, [] { settings = {}; });
};

}  // namespace engine
