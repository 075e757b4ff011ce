#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace scenes {

// Hides its canvas, and keeps its buttons from every key and press, while a screen stands over
// it (see UISystem::IsScreenShownAbove), and shows it again the frame that screen has gone.
// Counts no time, so it works as well under the screens that stop game time. Sits beside the
// canvas and a CanvasGroup of its own, so what the canvas's panels do with theirs is untouched.
class HiddenUnderScreens : public engine::Behaviour {
public:
    void Awake() override;
    // After the frame's buttons and routines have opened or faded the screens, before drawing.
    void LateUpdate() override;

private:
    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::CanvasGroup> group_;
};

}  // namespace scenes
