/*
 * Stops game time behind a pause panel and starts it again once the ad gate has let the player
 * through. Resume and main menu each hand PassThroughGate a continuation, which runs after the
 * interstitial or at once, and the continuation sets the time scale back before it fades or loads.
 * The fades count real time, as game time is stopped when the panel opens.
 */
#include "Resource/Scripts/UI/PauseMenu.h"

#include <functional>

#include "Resource/Scripts/Admob/SimpleAdMobManager.h"
#include "Resource/Scripts/UI/PanelFade.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace game {

void PauseMenu::Awake() {
    instance_ = this;
    if (!pausePanel) pausePanel = GetComponent<engine::CanvasGroup>();
    SetCanvasGroup(0);
}

void PauseMenu::Start() {
    engine::Ref<PauseMenu> self(this);
    if (pauseButton) pauseButton->onClick.AddListener([self] { self->OnPausePressed(); });
    if (resumeButton) resumeButton->onClick.AddListener([self] { self->OnResumePressed(); });
    if (mainMenuButton) mainMenuButton->onClick.AddListener([self] { self->OnMainMenuPressed(); });
}

void PauseMenu::OnPausePressed() {
    // Resume leaves the panel object switched off, so it has to be switched on again before the
    // fade can show.
    pausePanel->gameObject()->SetActive(true);
    engine::Time::timeScale = 0;
    ShowBannerAd(true);
    FadeTo(1);
}

void PauseMenu::OnResumePressed() {
    PassThroughGate(&PauseMenu::ResumeContinuation);
    // At the press, whatever the gate does: an interstitial may still be on screen.
    pausePanel->gameObject()->SetActive(false);
}

void PauseMenu::OnMainMenuPressed() {
    PassThroughGate(&PauseMenu::MainMenuContinuation);
}

void PauseMenu::ResumeContinuation() {
    engine::Time::timeScale = 1;
    ShowBannerAd(false);
    FadeTo(0);
}

void PauseMenu::MainMenuContinuation() {
    // The time scale is static and does not belong to the scene, so it goes back to 1 before the
    // load.
    engine::Time::timeScale = 1;
    ShowBannerAd(false);
    engine::SceneManager::LoadScene(mainMenuSceneName);
}

void PauseMenu::PassThroughGate(void (PauseMenu::*continuation)()) {
    // An interstitial that closes after this scene has gone has nothing left to resume.
    std::function<void()> run = [self = engine::Ref<PauseMenu>(this), continuation] {
        if (self) (self.Get()->*continuation)();
    };
    if (SimpleAdMobManager::Instance().IsSet())
        SimpleAdMobManager::Instance()->ShowInterstitialWithCallback(std::move(run));
    else
        run();
}

void PauseMenu::ShowBannerAd(bool show) {
    if (bannerAdObject) bannerAdObject->SetActive(show);
}

void PauseMenu::FadeTo(float target) {
    // One fade at a time: an older one still running would write its own alpha against the new one
    // each frame.
    StopRoutine(fadeRoutine);
    fadeRoutine = StartRoutine(FadeRoutine(target));
}

engine::Routine PauseMenu::FadeRoutine(float target) {
    return FadePanel(pausePanel, target, fadeDuration, FadeClock::Real);
}

void PauseMenu::SetCanvasGroup(float alpha) {
    SetPanel(*pausePanel, alpha);
}

}  // namespace game
