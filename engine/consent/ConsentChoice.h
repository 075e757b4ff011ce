#pragma once

#include <optional>
#include <string_view>

namespace engine {

// What the user picked on a consent form: nothing yet (or the form was only closed), agree, or
// do not agree.
enum class ConsentChoice { None, Agreed, Declined };

// "none", "agreed", "declined".
std::string_view ConsentChoiceName(ConsentChoice choice);
std::optional<ConsentChoice> ParseConsentChoiceName(std::string_view name);

}  // namespace engine
