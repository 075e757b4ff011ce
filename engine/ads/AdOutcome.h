#pragma once

#include <optional>
#include <string_view>

namespace engine {

// What the advertising stand-in serves: every load fills, none fills (error code 3), every load
// fails with another error, loads fill and every show fails, or loads fill and a rewarded
// advertisement closes before its reward is earned.
enum class AdOutcome { Fill, NoFill, LoadError, ShowFailure, ClosedBeforeReward };

// "fill", "no-fill", "load-error", "show-failure", "closed-before-reward"; nullopt for any other
// word.
std::optional<AdOutcome> ParseAdOutcome(std::string_view word);

}  // namespace engine
