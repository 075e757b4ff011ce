/*
 * Turns an outcome word into its enum value by exact, case-sensitive match, so "Required" with a
 * capital letter gives nullopt.
 */
#include "engine/consent/ConsentOutcome.h"

namespace engine {

std::optional<ConsentOutcome> ParseConsentOutcome(std::string_view word) {
    if (word == "required") return ConsentOutcome::Required;
    if (word == "not-required") return ConsentOutcome::NotRequired;
    if (word == "update-failure") return ConsentOutcome::UpdateFailure;
    if (word == "form-failure") return ConsentOutcome::FormFailure;
    return std::nullopt;
}

}  // namespace engine
