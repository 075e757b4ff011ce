#pragma once

#include <optional>
#include <string_view>

namespace engine {

// What the consent stand-in answers: consent is required (and its form works), not required,
// the information update fails, or consent is required and its form fails.
enum class ConsentOutcome { Required, NotRequired, UpdateFailure, FormFailure };

// "required", "not-required", "update-failure", "form-failure"; nullopt for any other word.
std::optional<ConsentOutcome> ParseConsentOutcome(std::string_view word);

}  // namespace engine
