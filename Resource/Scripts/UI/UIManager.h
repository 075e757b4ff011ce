#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace game {

// Takes the player from the menu into the corridor: covers the screen, frees memory, then loads
// "GameScene" in the background and switches to it after a pause.
class UIManager : public engine::Behaviour {
public:
    engine::Ref<engine::Image> blackOverlay;

    // Bound to the start button; a press while a load is under way is ignored.
    void StartGame();

private:
    engine::Routine LoadAfterResume();
    engine::Routine LoadSceneSafely(std::string stageName);

    engine::RoutineHandle loading_;
};

}  // namespace game
