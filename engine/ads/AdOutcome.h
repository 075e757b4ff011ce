#pragma once

#include <optional>
#include <string_view>

namespace engine {

// What the advertising stand-in serves: every load fills, none fills (error code 3), every load
// fails with another error, or loads fill and every show fails.
enum class AdOutcome { Fill, NoFill, LoadError, ShowFailure };

// "fill", "no-fill", "load-error", "show-failure"; nullopt for any other word.
std::optional<AdOutcome> ParseAdOutcome(std::string_view word);

}  // namespace engine
