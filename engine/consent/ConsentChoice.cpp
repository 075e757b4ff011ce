/*
 * Converts consent choices to and from their stored words, with the enum value as index into one
 * table, so both must keep the same order.
 */
#include "engine/consent/ConsentChoice.h"

namespace engine {

namespace {
constexpr std::string_view kNames[] = {"none", "agreed", "declined"};
}

std::string_view ConsentChoiceName(ConsentChoice choice) {
    int index = static_cast<int>(choice);
    // A value outside the enum reads as "none".
    return index >= 0 && index < 3 ? kNames[index] : kNames[0];
}

std::optional<ConsentChoice> ParseConsentChoiceName(std::string_view name) {
    for (int i = 0; i < 3; ++i)
        if (kNames[i] == name) return static_cast<ConsentChoice>(i);
    return std::nullopt;
}

}  // namespace engine
