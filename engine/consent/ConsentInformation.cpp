#include "engine/consent/ConsentInformation.h"

#include <algorithm>

#include "engine/consent/internal/ConsentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SystemInfo.h"

namespace engine {

namespace {
std::filesystem::path StoreDirectory() {
    const auto& dir = ConsentInformation::settings.storeDirectory;
    return dir.empty() ? ConsentStore::DefaultDirectory() : dir;
}

// What debug settings make of the region, on a listed test device.
std::optional<bool> DebugRequirement(const ConsentRequestParameters& parameters) {
    if (!parameters.debugSettings) return std::nullopt;
    const ConsentDebugSettings& debug = *parameters.debugSettings;
    const auto& ids = debug.testDeviceIds;
    if (std::find(ids.begin(), ids.end(), SystemInfo::deviceUniqueIdentifier()) == ids.end())
        return std::nullopt;
    switch (debug.debugGeography) {
        case DebugGeography::Disabled:
            return std::nullopt;
        case DebugGeography::EEA:
        case DebugGeography::RegulatedUSState:
            return true;
        case DebugGeography::NotEEA:
        case DebugGeography::Other:
            return false;
    }
    return std::nullopt;
}
}  // namespace

ConsentSystem::ConsentSystem() : store(StoreDirectory()), status(store.Load()) {}

ConsentSystem& ConsentSystem::Get() {
    return Engine::Current().GetOrAddSystem<ConsentSystem>();
}

void ConsentSystem::Report(std::function<void()> report) {
    worker.Deliver(ConsentInformation::settings.latency, std::move(report));
}

std::optional<ConsentError> ConsentSystem::FormFailure() const {
    if (ConsentInformation::settings.outcome != ConsentOutcome::FormFailure) return std::nullopt;
    return ConsentError{ConsentError::internalErrorCode, "The consent form could not be loaded."};
}

void ConsentSystem::SetStatus(ConsentStatus next) {
    status = next;
    store.Save(next);
}

void ConsentSystem::OpenForm(const char* title,
                             std::function<void(std::optional<ConsentError>)> onDismissed) {
    const auto& s = ConsentInformation::settings;
    screens.Open(title, {s.drawPanels, s.autoCloseSeconds},
                 [this, onDismissed = std::move(onDismissed)] {
                     if (status == ConsentStatus::Required) SetStatus(ConsentStatus::Obtained);
                     Report([onDismissed] { onDismissed(std::nullopt); });
                 });
}

void ConsentInformation::Update(const ConsentRequestParameters& parameters, Report onUpdated) {
    ConsentSystem& s = ConsentSystem::Get();
    s.updates.push_back(parameters);
    std::optional<ConsentError> error;
    if (settings.outcome == ConsentOutcome::UpdateFailure) {
        error = ConsentError{ConsentError::networkErrorCode,
                             "Consent information could not be updated."};
    } else {
        bool required =
            DebugRequirement(parameters).value_or(settings.outcome != ConsentOutcome::NotRequired);
        s.formAvailable = required;
        if (!required)
            s.SetStatus(ConsentStatus::NotRequired);
        else if (s.status != ConsentStatus::Obtained)
            s.SetStatus(ConsentStatus::Required);
    }
    s.Report([onUpdated = std::move(onUpdated), error] { onUpdated(error); });
}

ConsentStatus ConsentInformation::status() {
    return ConsentSystem::Get().status;
}

bool ConsentInformation::IsFormAvailable() {
    return ConsentSystem::Get().formAvailable;
}

void ConsentInformation::Reset() {
    ConsentSystem& s = ConsentSystem::Get();
    s.status = ConsentStatus::Unknown;
    s.formAvailable = false;
    s.store.Erase();
}

const std::vector<ConsentRequestParameters>& ConsentInformation::updates() {
    return ConsentSystem::Get().updates;
}

size_t ConsentInformation::screensOpen() {
    return ConsentSystem::Get().screens.openCount();
}

bool ConsentInformation::idle() {
    return ConsentSystem::Get().worker.idle();
}

uint64_t ConsentInformation::reportCount() {
    return ConsentSystem::Get().worker.reportCount();
}

}  // namespace engine
