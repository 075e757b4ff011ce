#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/consent/ConsentChoice.h"
#include "engine/consent/ConsentError.h"
#include "engine/consent/ConsentRequestParameters.h"
#include "engine/consent/ConsentSettings.h"
#include "engine/consent/ConsentStatus.h"
#include "engine/core/ProcessSettings.h"

namespace engine {

// The consent stand-in: what the user agreed to, kept in a small file between runs (see
// ConsentStore). Reports come from the stand-in's own worker thread after settings.latency, in
// the order the requests were made. Operations are for the main loop; the stand-in belongs to
// the current Engine.
class ConsentInformation {
public:
    // Set by the driver (command-line flags) or a test; a new engine puts back the defaults.
    static inline ConsentSettings settings;

    using Report = std::function<void(std::optional<ConsentError>)>;

    // Finds out whether consent is required here; the status and form availability follow it.
    static void Update(const ConsentRequestParameters& parameters, Report onUpdated);
    static ConsentStatus status();
    static bool IsFormAvailable();
    // The choice last made on a form (agree or do not agree), stored with the status.
    static ConsentChoice choice();
    // Forgets the stored consent (the file is removed); the status is Unknown again. False, with
    // one error line and nothing forgotten, when the file cannot be removed or something else
    // stands at its path.
    static bool Reset();

    // What the stand-in was asked, for tests and diagnostics.
    static const std::vector<ConsentRequestParameters>& updates();
    // Forms on screen now.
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
