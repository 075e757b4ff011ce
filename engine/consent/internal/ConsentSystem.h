#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/consent/ConsentChoice.h"
#include "engine/consent/ConsentError.h"
#include "engine/consent/ConsentRequestParameters.h"
#include "engine/consent/ConsentStatus.h"
#include "engine/consent/ConsentStore.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Time.h"
#include "engine/services/internal/ReportWorker.h"
#include "engine/services/internal/ServiceScreens.h"

namespace engine {

// The consent stand-in's state in the current Engine. Used by the consent types, not by games.
class ConsentSystem final : public EngineSystem {
public:
    ConsentSystem();
    static ConsentSystem& Get();

    void Report(std::function<void()> report);
    using FormReport = std::function<void(std::optional<ConsentError>)>;
    // Opens a form with the agree and do-not-agree choices; when dismissed, a required consent
    // becomes obtained, then onDismissed is reported. A form asked for while the same one is up
    // joins it: one form on screen, every caller reported when it goes.
    void OpenForm(const char* title, FormReport onDismissed);
    std::optional<ConsentError> FormFailure() const;
    // Stores only what differs from the entry last loaded, stored or tried: a store that cannot
    // write says so once, not at every update that finds the same status.
    void SetStatus(ConsentStatus next);
    // A choice made on a form: consent is obtained, and the choice is stored with it.
    void Choose(ConsentChoice chosen);

    // The stand-in's reports are outside input too: the frame's due ones land in the main-loop
    // queue before it runs.
    void ReadInput() override { worker.RunDueOnFrame(Time::realtimeSinceStartupAsDouble); }
    void Present() override { screens.Tick(); }

    ConsentStore store;
    ConsentStore::Entry lastStored;
    ConsentStatus status;
    ConsentChoice choice;
    bool formAvailable = false;
    std::vector<ConsentRequestParameters> updates;
    ServiceScreens screens;
    struct OpenedForm {
        std::string title;
        std::shared_ptr<std::vector<FormReport>> waiting;
    };
    std::vector<OpenedForm> openForms;
    ReportWorker worker;  // last, so it is joined before anything a report could touch goes
};

}  // namespace engine
