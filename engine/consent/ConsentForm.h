#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/consent/ConsentError.h"

namespace engine {

// The form that asks the user for consent, with the agree and do-not-agree choices besides
// closing. A choice stores the consent as obtained, with the choice; closing stores it as obtained
// when it was required. Reports come from the consent stand-in's worker thread (see
// ConsentInformation).
class ConsentForm {
public:
    using Report = std::function<void(std::optional<ConsentError>)>;
    using LoadReport =
        std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)>;

    static void Load(LoadReport onLoaded);
    // Reported once the form is dismissed.
    void Show(Report onDismissed);
    // Loads and shows the form when consent is required; otherwise reports at once, without error.
    static void LoadAndShowIfRequired(Report onDismissed);
    // The form through which the user changes an earlier choice.
    static void ShowPrivacyOptions(Report onDismissed);

private:
    ConsentForm() = default;
};

}  // namespace engine
