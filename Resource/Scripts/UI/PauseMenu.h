#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// The in-game pause panel. Pausing stops game time and shows the banner object; resume and main
// menu go through the interstitial gate first. The panel fades on real time.
class PauseMenu : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> pausePanel;  // falls back to the group on this object
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Button> resumeButton;
    engine::Ref<engine::Button> mainMenuButton;
    float fadeDuration = 0.2f;                       // real time
    engine::Ref<engine::GameObject> bannerAdObject;  // "배너 광고"
    std::string mainMenuSceneName = "MainMenu";

    static engine::Ref<PauseMenu> Instance() { return instance_; }

    void Awake() override;
    void Start() override;

private:
    void OnPausePressed();
    void OnResumePressed();
    void OnMainMenuPressed();
    void ResumeContinuation();
    void MainMenuContinuation();
    // Through the ad service's gate; at once when the scene has no ad service.
    void PassThroughGate(void (PauseMenu::*continuation)());
    void ShowBannerAd(bool show);
    void FadeTo(float target);
    engine::Routine FadeRoutine(float target);
    void SetCanvasGroup(float alpha);

    engine::RoutineHandle fadeRoutine;

    static inline engine::Ref<PauseMenu> instance_;
};

}  // namespace game
