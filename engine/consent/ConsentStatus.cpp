/*
 * Converts consent statuses to and from the names written in the store, through one table indexed
 * by the enum value.
 */
#include "engine/consent/ConsentStatus.h"

namespace engine {

namespace {
constexpr std::string_view kNames[] = {"Unknown", "NotRequired", "Required", "Obtained"};
}

std::string_view ConsentStatusName(ConsentStatus status) {
    int index = static_cast<int>(status);
    // A value such as 7 gives "Unknown" rather than reading past the table.
    return index >= 0 && index < 4 ? kNames[index] : std::string_view("Unknown");
}

std::optional<ConsentStatus> ParseConsentStatusName(std::string_view name) {
    for (int i = 0; i < 4; ++i)
        if (kNames[i] == name) return static_cast<ConsentStatus>(i);
    return std::nullopt;
}

}  // namespace engine
