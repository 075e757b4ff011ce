/*
 * Declares how far consent has come, with conversions to and from names.
 */
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The values index the name table, so they must stay contiguous from 0.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

// "Unknown", "NotRequired", "Required", "Obtained".
std::string_view ConsentStatusName(ConsentStatus status);
std::optional<ConsentStatus> ParseConsentStatusName(std::string_view name);

}  // namespace engine
