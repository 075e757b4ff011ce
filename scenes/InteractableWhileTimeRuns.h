#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace scenes {

// Lets the button beside it be pressed only while game time runs. The menu's start button wears
// it: the loader waits on game time, so a start pressed while the reward offer's flow holds game
// time still (the offer, its advertisement, the reports in between, the completion panel) would
// cover the menu and never load.
class InteractableWhileTimeRuns : public engine::Behaviour {
public:
    void Awake() override;
    // After everything that stops or restarts game time in this frame, before the next frame's
    // input is dispatched.
    void LateUpdate() override;

private:
    void Apply();

    engine::Ref<engine::Button> button_;
};

}  // namespace scenes
