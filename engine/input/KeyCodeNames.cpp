/*
 * Translates between keys and their script names through one table indexed by the enumerator's
 * value, so the table must follow the order of KeyCode.
 */
#include "engine/input/internal/KeyCodeNames.h"

#include <array>

namespace engine {

namespace {

constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> kNames = {
    "None",      "Escape",     "Return", "Space",  "Tab",    "Backspace", "UpArrow", "DownArrow",
    "LeftArrow", "RightArrow", "A",      "B",      "C",      "D",         "E",       "F",
    "G",         "H",          "I",      "J",      "K",      "L",         "M",       "N",
    "O",         "P",          "Q",      "R",      "S",      "T",         "U",       "V",
    "W",         "X",          "Y",      "Z",      "Alpha0", "Alpha1",    "Alpha2",  "Alpha3",
    "Alpha4",    "Alpha5",     "Alpha6", "Alpha7", "Alpha8", "Alpha9",    "F11"};
// A missing name would leave the last entry empty and fail here; a new key needs its name at the
// same position as its enumerator.
static_assert(kNames.back() == "F11", "one name per key, in enumerator order");

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    auto index = static_cast<size_t>(key);
    // Count and values beyond it give an empty name.
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // "None" is no key a script can press.
    for (size_t i = 1; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<KeyCode>(i);
    // The match is exact, including case: "escape" finds nothing.
    return std::nullopt;
}

}  // namespace engine
