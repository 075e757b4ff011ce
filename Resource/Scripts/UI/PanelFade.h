#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// Which clock a panel fade counts: game time stands still while the time scale is 0.
enum class FadeClock { Game, Real };

// The panel's opacity; it is clickable and blocks the pointer exactly while above 0.
void SetPanel(engine::CanvasGroup& group, float alpha);

// Moves the panel's opacity linearly from where it stands to target over duration seconds;
// clickability and pointer blocking change only when the fade ends. The first step runs inside
// StartRoutine, so a duration of 0 or less reaches the target at once.
engine::Routine FadePanel(engine::Ref<engine::CanvasGroup> group, float target, float duration,
                          FadeClock clock);

}  // namespace game
