#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

// The closing screen: fades in on game time, types the title, the sub text and the count of
// anomalies found, and offers retry (the active scene again) and the main menu.
class ClearUI : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;  // falls back to the group on this object
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> subText;
    engine::Ref<engine::Text> statsText;
    engine::Ref<engine::Button> retryButton;
    engine::Ref<engine::Button> mainMenuButton;
    static constexpr std::string_view title = "YOU ESCAPED!";  // fixed
    std::string sub;
    float fadeDuration = 0.5f;      // game time
    float typewriterSpeed = 0.05f;  // seconds per UTF-16 unit; <= 0 writes at once
    std::string mainMenuSceneName = "MainMenu";

    static engine::Ref<ClearUI> Instance() { return instance_; }
    // "이상현상 발견  {found} / {total}"
    static std::string StatsLine(int found, int total);

    // Reads both counts from the round controller now; ignored while a sequence runs.
    void Show();

    void Awake() override;
    void Start() override;

private:
    void OnRetry();
    void OnMainMenu();
    engine::Routine ShowRoutine(int total, int found);
    // Types fullText into text, or writes it at once when typewriterSpeed <= 0; an absent text is
    // skipped. The handle runs while typing, so the sequence can wait on it.
    engine::RoutineHandle WriteText(engine::Ref<engine::Text> text, std::string fullText);
    engine::Routine Typewriter(engine::Ref<engine::Text> text, std::string fullText);
    engine::Routine FadeRoutine(float target);
    void SetCanvasGroup(float alpha);

    engine::RoutineHandle showRoutine_;

    static inline engine::Ref<ClearUI> instance_;
};

}  // namespace game
