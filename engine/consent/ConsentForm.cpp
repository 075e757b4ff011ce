/*
 * Decides whether a form can be shown, then either reports the failure or lets ConsentSystem open
 * the form and report its dismissal. Every callback goes through ConsentSystem::Report, including
 * answers that need no screen.
 */
#include "engine/consent/ConsentForm.h"

#include "engine/consent/internal/ConsentSystem.h"

namespace engine {

void ConsentForm::Load(LoadReport onLoaded) {
    ConsentSystem& s = ConsentSystem::Get();
    // A form failure chosen in the settings wins over a missing form: with both, the caller gets
    // code 1, not 3.
    std::optional<ConsentError> error = s.FormFailure();
    if (!error && !s.formAvailable)
        error = ConsentError{ConsentError::formUnavailableCode, "No consent form is available."};
    std::shared_ptr<ConsentForm> form;
    // The caller gets either a form or an error, never both. The private constructor rules out
    // std::make_shared here.
    if (!error) form.reset(new ConsentForm());
    s.Report([onLoaded = std::move(onLoaded), form, error] { onLoaded(form, error); });
}

void ConsentForm::Show(Report onDismissed) {
    ConsentSystem::Get().OpenForm("개인정보 수집 동의", std::move(onDismissed));
}

void ConsentForm::LoadAndShowIfRequired(Report onDismissed) {
    ConsentSystem& s = ConsentSystem::Get();
    // Unknown, NotRequired and Obtained all end here without an error and with nothing shown.
    if (s.status != ConsentStatus::Required) {
        s.Report([onDismissed = std::move(onDismissed)] { onDismissed(std::nullopt); });
        return;
    }
    if (std::optional<ConsentError> error = s.FormFailure()) {
        s.Report([onDismissed = std::move(onDismissed), error] { onDismissed(error); });
        return;
    }
    s.OpenForm("개인정보 수집 동의", std::move(onDismissed));
}

void ConsentForm::ShowPrivacyOptions(Report onDismissed) {
    // The status is not checked, so a consent already Obtained can be changed.
    ConsentSystem& s = ConsentSystem::Get();
    if (std::optional<ConsentError> error = s.FormFailure()) {
        s.Report([onDismissed = std::move(onDismissed), error] { onDismissed(error); });
        return;
    }
    s.OpenForm("개인정보 옵션", std::move(onDismissed));
}

}  // namespace engine
