#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

// The how-to-play panel that opens the corridor. Game time stands still while it is open; the
// panel fades on real time. Confirming fades it out, switches it off, lets game time run again
// and only then runs the callback handed to Show.
class TutorialUI : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;  // falls back to the group on this object
    engine::Ref<engine::Text> tutorialText;
    engine::Ref<engine::Button> confirmButton;
    float fadeDuration = 0.3f;  // real time
    std::string content = DefaultContent();

    static engine::Ref<TutorialUI> Instance() { return instance_; }
    static std::string DefaultContent();

    void Show(std::function<void()> onConfirmCallback);

    void Awake() override;
    void Start() override;

private:
    void OnConfirmPressed();
    void SetCanvasGroup(float alpha);
    engine::Routine FadeRoutine(float target);
    engine::Routine HideRoutine();

    std::function<void()> onConfirm;
    bool hiding_ = false;  // a confirm press during the fade-out must not hide twice

    static inline engine::Ref<TutorialUI> instance_;
};

}  // namespace game
