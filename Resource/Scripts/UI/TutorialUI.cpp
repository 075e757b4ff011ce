/*
 * Opens a text panel over stopped game time and closes it on confirm. Show keeps the callback,
 * stops the clock and starts the fade-in; the button leads through OnConfirmPressed to
 * HideRoutine, which undoes those steps in turn. Both fades need the real clock, because with the
 * time scale at 0 game time would not carry them forward.
 */
#include "Resource/Scripts/UI/TutorialUI.h"

#include "Resource/Scripts/UI/PanelFade.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace game {

std::string TutorialUI::DefaultContent() {
    return "[ 게임 방법 ]\n"
           "\n"
           "복도를 걷다 보면 이상한 점이 발견될 수 있습니다.\n"
           "\n"
           "\u2022 이상한 점이 없다면 \u2192 끝 문으로 나가세요\n"
           "\u2022 이상한 점이 있다면 \u2192 돌아오는 문으로 돌아오세요\n"
           "\n"
           "틀리면 처음부터 다시 시작합니다.\n"
           "9층까지 통과하면 탈출 성공!";
}

void TutorialUI::Awake() {
    instance_ = this;
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    SetCanvasGroup(0);
}

void TutorialUI::Start() {
    if (confirmButton)
        confirmButton->onClick.AddListener(
            [self = engine::Ref<TutorialUI>(this)] { self->OnConfirmPressed(); });
}

void TutorialUI::Show(std::function<void()> onConfirmCallback) {
    canvasGroup->gameObject()->SetActive(true);
    onConfirm = std::move(onConfirmCallback);
    if (tutorialText) tutorialText->text = content;
    engine::Time::timeScale = 0;
    StartRoutine(FadeRoutine(1));
}

void TutorialUI::OnConfirmPressed() {
    if (hiding_) return;
    hiding_ = true;
    StartRoutine(HideRoutine());
}

engine::Routine TutorialUI::FadeRoutine(float target) {
    return FadePanel(canvasGroup, target, fadeDuration, FadeClock::Real);
}

engine::Routine TutorialUI::HideRoutine() {
    co_await StartRoutine(FadeRoutine(0));
    canvasGroup->gameObject()->SetActive(false);
    engine::Time::timeScale = 1;
    // Reset so that the panel can be confirmed again the next time it is shown; left true,
    // OnConfirmPressed would return early from then on.
    hiding_ = false;
    if (onConfirm) onConfirm();
}

void TutorialUI::SetCanvasGroup(float alpha) {
    SetPanel(*canvasGroup, alpha);
}

}  // namespace game
