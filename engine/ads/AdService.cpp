/*
 * Backs the static AdService calls with one AdServiceSystem, which belongs to the current Engine
 * and holds the records, the configuration and the worker. Callbacks go through Report, which
 * hands them to the worker with the clock and latency from AdService::settings. RecordLoad decides
 * from the same settings whether a load fails.
 */
#include "engine/ads/AdService.h"

#include "engine/ads/internal/AdServiceSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"

namespace engine {

// Creates the system on first use, so even a getter such as loads() brings it into being.
AdServiceSystem& AdServiceSystem::Get() {
    return Engine::Current().GetOrAddSystem<AdServiceSystem>();
}

// The closure holds the flag's pointer and reads it on delivery, so SetReportsOnMainLoop also
// affects reports already waiting.
void AdServiceSystem::Report(std::function<void()> report) {
    worker.Deliver(AdService::settings.clock, AdService::settings.latency,
                   [onMainLoop = reportsOnMainLoop, report = std::move(report)] {
                       if (onMainLoop->load())
                           MainThread::Post(report);
                       else
                           report();
                   });
}

std::optional<AdError> AdServiceSystem::RecordLoad(AdFormat format, const std::string& unitId,
                                                   const AdRequest& request) {
    // Recorded before the checks, so failed loads appear in loads() too.
    loads.push_back(AdService::LoadRecord{format, unitId, request});
    // An empty unit fails whatever outcome is set.
    if (unitId.empty()) return AdError{AdError::invalidRequestCode, "Invalid request: no ad unit."};
    switch (AdService::settings.outcome) {
        case AdOutcome::NoFill:
            return AdError{AdError::noFillCode, "No ad to serve."};
        case AdOutcome::LoadError:
            return AdError{AdError::internalErrorCode, "Internal error."};
        // The last two outcomes concern showing, so the load itself succeeds as with Fill.
        case AdOutcome::Fill:
        case AdOutcome::ShowFailure:
        case AdOutcome::ClosedBeforeReward:
            break;
    }
    return std::nullopt;
}

ServiceScreens::Options AdServiceSystem::screenOptions() const {
    return {AdService::settings.drawPanels, AdService::settings.autoCloseSeconds};
}

void AdService::Start(std::function<void()> onStarted) {
    AdServiceSystem& s = AdServiceSystem::Get();
    ++s.starts;
    // The wrapper lets a caller pass an empty function; the report is still delivered.
    s.Report([onStarted = std::move(onStarted)] {
        if (onStarted) onStarted();
    });
}

void AdService::SetRequestConfiguration(const AdRequestConfiguration& configuration) {
    AdServiceSystem& s = AdServiceSystem::Get();
    // The latest configuration replaces the one before, while the list keeps each: after A then B,
    // the current one is B and the list holds both.
    s.configuration = configuration;
    s.configurationsApplied.push_back(configuration);
}

const std::vector<AdRequestConfiguration>& AdService::configurationsApplied() {
    return AdServiceSystem::Get().configurationsApplied;
}

size_t AdService::bannersDrawn() {
    return AdServiceSystem::Get().banners.drawnCount();
}

AdRequestConfiguration AdService::requestConfiguration() {
    return AdServiceSystem::Get().configuration;
}

void AdService::SetReportsOnMainLoop(bool onMainLoop) {
    AdServiceSystem::Get().reportsOnMainLoop->store(onMainLoop);
}

const std::vector<AdService::LoadRecord>& AdService::loads() {
    return AdServiceSystem::Get().loads;
}

int AdService::startCount() {
    return AdServiceSystem::Get().starts;
}

size_t AdService::screensOpen() {
    return AdServiceSystem::Get().screens.openCount();
}

// Asking starts no stand-in: one that never started is idle and has reported nothing.
bool AdService::idle() {
    const AdServiceSystem* system = Engine::Current().FindSystem<AdServiceSystem>();
    return !system || system->worker.idle();
}

bool AdService::reportsPending() {
    // Only looks the system up, so asking does not create it.
    const AdServiceSystem* system = Engine::Current().FindSystem<AdServiceSystem>();
    return system && system->worker.pending();
}

uint64_t AdService::reportCount() {
    const AdServiceSystem* system = Engine::Current().FindSystem<AdServiceSystem>();
    return system ? system->worker.reportCount() : 0;
}

}  // namespace engine
