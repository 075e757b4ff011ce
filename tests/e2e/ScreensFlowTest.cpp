// The screens around the main road: the tutorial opens the game and is confirmed with a pointer
// press, the closing screen ends it with the counts, and a menu's start button loads the game.
#include <gtest/gtest.h>

#include "Resource/Scripts/Admob/SimpleAdMobManager.h"
#include "Resource/Scripts/UI/ClearUI.h"
#include "Resource/Scripts/UI/TutorialUI.h"
#include "Resource/Scripts/UI/UIManager.h"
#include "e2e/FixtureCorridor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Plays the fixture corridor from its tutorial to its closing screen, and a small hand-built menu
// into the game. Each test loads its scene, works out a button's screen position and hands that
// pixel to a scripted click, then plays frames until a log line, a text or the active scene shows
// the result. The position can only be read once the scene stands, so loading comes first.
class ScreensFlowTest : public E2eFixture {
protected:
    void ClickAt(Vector2 screenPixel) {
        // Replaces the whole input backend; the click is due at time 0, so it comes with the next
        // frames played.
        Input::SetBackend(std::make_unique<ScriptedInput>(InputScript().Click(screenPixel, 0)));
    }
};

TEST_F(ScreensFlowTest, TutorialConfirmedByPointerPressThenRoadEndsOnClosingScreenWithCounts) {
    LoadFixture([] { BuildFixtureCorridor({.screens = true}); });
    gm = game::GameManager::Instance().Get();
    Play([] { return false; }, 30);  // the tutorial fades in on real time while game time stands
    EXPECT_EQ(Time::timeScale, 0);
    // The first round must not start before the tutorial is confirmed.
    EXPECT_FALSE(log->Contains("[B1층] 튜토리얼 - 이상현상 없음"));
    auto tutorial = game::TutorialUI::Instance();
    ASSERT_TRUE(tutorial);
    Button* confirm = tutorial->confirmButton.Get();
    ASSERT_TRUE(confirm->IsInteractableNow());

    ClickAt(ScreenCentre(*confirm));
    ASSERT_TRUE(Play([&] { return log->Contains("[B1층] 튜토리얼 - 이상현상 없음"); }, 120));
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(tutorial->canvasGroup->gameObject()->activeSelf());

    UseDoor(true);
    RunToNextRound();
    for (int floor = 1; floor <= gm->maxFloor; ++floor) {
        Judge(true);
        // The last verdict leads to the closing screen, so there is no next round to wait for:
        // with maxFloor 3, three verdicts and two waits.
        if (floor < gm->maxFloor) RunToNextRound();
    }
    const std::string stats =
        game::ClearUI::StatsLine(gm->GetFoundAnomalyCount(), gm->GetTotalAnomalyCount());
    auto clear = game::ClearUI::Instance();
    ASSERT_TRUE(Play([&] { return clear->statsText->text == stats; }, 1200));
    EXPECT_EQ(clear->titleText->text, "YOU ESCAPED!");
    // The expected line above is built from the game's own counts, so a wrong total would match
    // itself; this pins the number.
    EXPECT_EQ(gm->GetTotalAnomalyCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name,
              "Fixture");  // no ending scene over a closing screen
}

TEST_F(ScreensFlowTest, MenuStartButtonLoadsTheGameAndTheAdServiceStartsOnce) {
    // Registers the light fixture corridor under the name the menu loads.
    SceneManager::RegisterScene("GameScene", [] { BuildFixtureCorridor({}); });
    // Filled in by the builder below, which captures it by reference; it points into the menu
    // scene, so it is used only before the game loads.
    Button* start = nullptr;
    LoadFixture(
        [&] {
            GameObject* canvas = GameObject::Create("Canvas");
            canvas->AddComponent<Canvas>();
            canvas->AddComponent<RectTransform>()->StretchToParent();
            GameObject* button = GameObject::Create("StartButton", canvas->transform());
            button->AddComponent<RectTransform>()->sizeDelta = {300, 80};
            button->AddComponent<Image>();
            start = button->AddComponent<Button>();
            GameObject* overlay = GameObject::Create("Overlay", canvas->transform());
            overlay->AddComponent<RectTransform>()->StretchToParent();
            auto* black = overlay->AddComponent<Image>();
            // It stretches over the whole canvas, button included, so it starts switched off.
            overlay->SetActive(false);
            auto* ui = GameObject::Create("UIManager")->AddComponent<game::UIManager>();
            ui->blackOverlay = black;
            // The handler outlives this builder, so it holds its own Ref instead of the local
            // variable.
            start->onClick.Bind([ref = Ref<game::UIManager>(ui)] { ref->StartGame(); });
            GameObject::Create("AdService")->AddComponent<game::SimpleAdMobManager>();
        },
        "Menu");
    Play([] { return false; }, 2);
    ClickAt(ScreenCentre(*start));
    ASSERT_TRUE(Play([] { return SceneManager::GetActiveScene().name == "GameScene"; }, 600));
    Play([] { return false; }, 5);
    EXPECT_TRUE(game::GameManager::Instance());
    EXPECT_TRUE(log->Contains("[B1층] 튜토리얼 - 이상현상 없음"));
    // The menu's ad service lives on; the corridor's copy destroyed itself.
    EXPECT_EQ(GameObject::Find("AdService"), game::SimpleAdMobManager::Instance()->gameObject());
    int consentStarts = 0;
    for (const auto& line : log->Messages())
        if (line == "UMP 동의 처리 시작") ++consentStarts;
    // The log spans both scenes, so a second start by the corridor's copy would make this 2.
    EXPECT_EQ(consentStarts, 1);
}

}  // namespace
