/*
 * Turns an outcome's word into its enum value by exact, case-sensitive comparison, so "Fill" or
 * "no_fill" gives nullopt.
 */
#include "engine/ads/AdOutcome.h"

namespace engine {

std::optional<AdOutcome> ParseAdOutcome(std::string_view word) {
    if (word == "fill") return AdOutcome::Fill;
    if (word == "no-fill") return AdOutcome::NoFill;
    if (word == "load-error") return AdOutcome::LoadError;
    if (word == "show-failure") return AdOutcome::ShowFailure;
    if (word == "closed-before-reward") return AdOutcome::ClosedBeforeReward;
    return std::nullopt;
}

}  // namespace engine
