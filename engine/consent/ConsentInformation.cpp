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
    // An empty result means debugging has no say and the configured outcome decides; true or false
    // overrides that outcome.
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

// The store is declared before lastStored, so it is already built when LoadEntry reads from it.
// Swapping the two members would read through an unconstructed store.
ConsentSystem::ConsentSystem() : store(StoreDirectory()), lastStored(store.LoadEntry()) {
    status = lastStored.status;
    choice = lastStored.choice;
}

ConsentSystem& ConsentSystem::Get() {
    return Engine::Current().GetOrAddSystem<ConsentSystem>();
}

void ConsentSystem::Report(std::function<void()> report) {
    worker.Deliver(ConsentInformation::settings.clock, ConsentInformation::settings.latency,
                   std::move(report));
}

std::optional<ConsentError> ConsentSystem::FormFailure() const {
    if (ConsentInformation::settings.outcome != ConsentOutcome::FormFailure) return std::nullopt;
    return ConsentError{ConsentError::internalErrorCode, "The consent form could not be loaded."};
}

void ConsentSystem::SetStatus(ConsentStatus next) {
    status = next;
    // Status and choice are compared together, so going from Agreed to Declined is saved although
    // the status stays Obtained.
    const ConsentStore::Entry entry{status, choice};
    if (entry == lastStored) return;
    lastStored = entry;
    store.Save(status, choice);
}

void ConsentSystem::Choose(ConsentChoice chosen) {
    // The choice must be set first, because SetStatus builds the stored entry from it.
    choice = chosen;
    SetStatus(ConsentStatus::Obtained);
}

void ConsentSystem::OpenForm(const char* title, FormReport onDismissed) {
    // Forms are told apart by title alone. A second request for an open title only adds its
    // callback to the waiting list, and no new screen appears.
    for (OpenedForm& form : openForms)
        if (form.title == title) {
            form.waiting->push_back(std::move(onDismissed));
            return;
        }
    auto waiting = std::make_shared<std::vector<FormReport>>();
    waiting->push_back(std::move(onDismissed));
    openForms.push_back(OpenedForm{title, waiting});
    const auto& s = ConsentInformation::settings;
    std::vector<ServiceScreens::Choice> choices = {
        {"동의", KeyCode::Y, [this] { Choose(ConsentChoice::Agreed); }},
        {"동의 안 함", KeyCode::N, [this] { Choose(ConsentChoice::Declined); }},
    };
    screens.Open(
        title, {s.drawPanels, s.autoCloseSeconds},
        [this, waiting] {
            // The form leaves the list before its callers are reported, so a later request for
            // this title opens a new screen instead of joining a finished one. The captured
            // pointer keeps the waiting list alive after the erase.
            std::erase_if(openForms,
                          [&](const OpenedForm& form) { return form.waiting == waiting; });
            // Only Required moves on when the form is closed; a status of NotRequired, for
            // example, stays as it was.
            if (status == ConsentStatus::Required) SetStatus(ConsentStatus::Obtained);
            for (FormReport& waiter : *waiting)
                Report([waiter = std::move(waiter)] { waiter(std::nullopt); });
        },
        std::move(choices));
}

void ConsentInformation::Update(const ConsentRequestParameters& parameters, Report onUpdated) {
    ConsentSystem& s = ConsentSystem::Get();
    // Requests are recorded before the outcome is looked at, so failed updates are listed too.
    s.updates.push_back(parameters);
    std::optional<ConsentError> error;
    // A failed update leaves the status and form availability from earlier untouched.
    if (settings.outcome == ConsentOutcome::UpdateFailure) {
        error = ConsentError{ConsentError::networkErrorCode,
                             "Consent information could not be updated."};
    } else {
        // A listed device set to EEA needs consent even when the outcome is NotRequired. Without a
        // debug answer, Required and FormFailure both count as required.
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

ConsentChoice ConsentInformation::choice() {
    return ConsentSystem::Get().choice;
}

bool ConsentInformation::Reset() {
    // Without a stand-in running there is nothing in memory to forget: starting one only to
    // reset it would read the file it is about to remove.
    ConsentSystem* s = Engine::Current().FindSystem<ConsentSystem>();
    if (!s) return ConsentStore(StoreDirectory()).Erase();
    // The file goes first: if that fails, the state in memory still matches what is on disk.
    if (!s->store.Erase()) return false;
    s->status = ConsentStatus::Unknown;
    s->choice = ConsentChoice::None;
    s->formAvailable = false;
    // Without this, storing the same entry as before the reset would look unchanged, and SetStatus
    // would write no file.
    s->lastStored = {};  // what a start finds without a file
    return true;
}

const std::vector<ConsentRequestParameters>& ConsentInformation::updates() {
    return ConsentSystem::Get().updates;
}

size_t ConsentInformation::screensOpen() {
    return ConsentSystem::Get().screens.openCount();
}

// Asking starts no stand-in: one that never started is idle and has reported nothing.
bool ConsentInformation::idle() {
    const ConsentSystem* system = Engine::Current().FindSystem<ConsentSystem>();
    return !system || system->worker.idle();
}

bool ConsentInformation::reportsPending() {
    const ConsentSystem* system = Engine::Current().FindSystem<ConsentSystem>();
    // With no system running this is false, while idle is true.
    return system && system->worker.pending();
}

uint64_t ConsentInformation::reportCount() {
    const ConsentSystem* system = Engine::Current().FindSystem<ConsentSystem>();
    return system ? system->worker.reportCount() : 0;
}

}  // namespace engine
