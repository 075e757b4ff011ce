#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdError.h"
#include "engine/ads/AdRequestConfiguration.h"
#include "engine/ads/AdService.h"
#include "engine/ads/internal/BannerPanels.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Time.h"
#include "engine/services/internal/ReportWorker.h"
#include "engine/services/internal/ServiceScreens.h"

namespace engine {

// The advertising stand-in's state in the current Engine. Used by the ad types, not by games.
class AdServiceSystem final : public EngineSystem {
public:
    static AdServiceSystem& Get();

    // Runs report on the worker after the configured latency (or queues it for the main loop).
    void Report(std::function<void()> report);
    // Records a load and returns the error it fails with, if any.
    std::optional<AdError> RecordLoad(AdFormat format, const std::string& unitId,
                                      const AdRequest& request);
    ServiceScreens::Options screenOptions() const;

    // The stand-in's reports are outside input too: the frame's due ones land in the main-loop
    // queue before it runs.
    void ReadInput() override { worker.RunDueOnFrame(Time::realtimeSinceStartupAsDouble); }
    void Present() override {
        screens.Tick();
        banners.Tick(AdService::settings.drawPanels);
    }

    std::vector<AdService::LoadRecord> loads;
    int starts = 0;
    AdRequestConfiguration configuration;
    std::vector<AdRequestConfiguration> configurationsApplied;
    ServiceScreens screens;
    BannerPanels banners;
    std::shared_ptr<std::atomic<bool>> reportsOnMainLoop =
        std::make_shared<std::atomic<bool>>(false);
    ReportWorker worker;  // last, so it is joined before anything a report could touch goes
};

}  // namespace engine
