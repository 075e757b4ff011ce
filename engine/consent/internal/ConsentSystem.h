#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/consent/ConsentError.h"
#include "engine/consent/ConsentRequestParameters.h"
#include "engine/consent/ConsentStatus.h"
#include "engine/consent/ConsentStore.h"
#include "engine/core/EngineSystem.h"
#include "engine/services/internal/ReportWorker.h"
#include "engine/services/internal/ServiceScreens.h"

namespace engine {

// The consent stand-in's state in the current Engine. Used by the consent types, not by games.
class ConsentSystem final : public EngineSystem {
public:
    ConsentSystem();
    static ConsentSystem& Get();

    void Report(std::function<void()> report);
    // Opens a form; when dismissed, a required consent becomes obtained, then onDismissed is
    // reported.
    void OpenForm(const char* title, std::function<void(std::optional<ConsentError>)> onDismissed);
    std::optional<ConsentError> FormFailure() const;
    void SetStatus(ConsentStatus next);

    void Present() override { screens.Tick(); }

    ConsentStore store;
    ConsentStatus status;
    bool formAvailable = false;
    std::vector<ConsentRequestParameters> updates;
    ServiceScreens screens;
    ReportWorker worker;  // last, so it is joined before anything a report could touch goes
};

}  // namespace engine
