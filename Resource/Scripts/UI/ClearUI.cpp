/*
 * Runs the end screen as one chain: Show reads the counts, then ShowRoutine fades the panel in and
 * writes title, sub text and statistics in turn. WriteText gives the chain a handle to await for
 * each text. The two buttons leave by loading a scene.
 */
#include "Resource/Scripts/UI/ClearUI.h"

#include "Resource/Scripts/System/GameManager.h"
#include "Resource/Scripts/UI/PanelFade.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Utf16.h"

namespace game {

// Takes found before total, the reverse of ShowRoutine; both are int, so the compiler won't notice
// a swap. StatsLine(3, 10) ends in "3 / 10".
std::string ClearUI::StatsLine(int found, int total) {
    return "이상현상 발견  " + std::to_string(found) + " / " + std::to_string(total);
}

void ClearUI::Awake() {
    instance_ = this;
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    SetCanvasGroup(0);
}

void ClearUI::Start() {
    engine::Ref<ClearUI> self(this);
    if (retryButton) retryButton->onClick.AddListener([self] { self->OnRetry(); });
    if (mainMenuButton) mainMenuButton->onClick.AddListener([self] { self->OnMainMenu(); });
}

void ClearUI::Show() {
    // A call during a running sequence is ignored, as two of them would type into the same texts.
    if (showRoutine_.IsRunning()) return;
    const int total = GameManager::Instance()->GetTotalAnomalyCount();
    const int found = GameManager::Instance()->GetFoundAnomalyCount();
    showRoutine_ = StartRoutine(ShowRoutine(total, found));
}

engine::Routine ClearUI::ShowRoutine(int total, int found) {
    co_await StartRoutine(FadeRoutine(1));
    co_await WriteText(titleText, std::string(title));
    co_await engine::WaitForSeconds{0.3f};
    co_await WriteText(subText, sub);
    co_await engine::WaitForSeconds{0.5f};
    if (statsText) co_await WriteText(statsText, StatsLine(found, total));
}

engine::RoutineHandle ClearUI::WriteText(engine::Ref<engine::Text> text, std::string fullText) {
    if (!text) return {};
    // A speed of 0 or less writes the whole text at once.
    if (typewriterSpeed > 0) return StartRoutine(Typewriter(text, std::move(fullText)));
    text->text = std::move(fullText);
    return {};
}

// The parameters are taken by value because the routine outlives the call that starts it.
engine::Routine ClearUI::Typewriter(engine::Ref<engine::Text> text, std::string fullText) {
    text->text.clear();
    const std::u16string units = engine::utf16::FromUtf8(fullText);
    for (char16_t unit : units) {
        // A UTF-16 unit can't be appended to a UTF-8 string, so the shown text is converted,
        // extended and converted back.
        std::u16string shown = engine::utf16::FromUtf8(text->text);
        shown.push_back(unit);
        text->text = engine::utf16::ToUtf8(shown);
        // typewriterSpeed is seconds per unit, so larger is slower: 0.05 takes about 0.5 s for ten
        // units.
        co_await engine::WaitForSeconds{typewriterSpeed};
    }
}

engine::Routine ClearUI::FadeRoutine(float target) {
    return FadePanel(canvasGroup, target, fadeDuration, FadeClock::Game);
}

void ClearUI::OnRetry() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

void ClearUI::OnMainMenu() {
    engine::SceneManager::LoadScene(mainMenuSceneName);
}

void ClearUI::SetCanvasGroup(float alpha) {
    SetPanel(*canvasGroup, alpha);
}

}  // namespace game
