/*
 * Follows the tutorial panel from Show, which stops game time and fades it in on real time, to the
 * confirm press, which fades it out, restarts game time and runs the callback. Load builds the
 * panel with the component on it or beside it, and with or without text and button. Counting
 * supplies a callback that records the state it finds when it runs, so the tests can check the
 * order of the closing steps. Two tests build their own scene, one without a panel group and one
 * with a laid-out canvas for pointer presses.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "Resource/Scripts/UI/TutorialUI.h"
#include "ScreenFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

using namespace engine;
using game::TutorialUI;

namespace {

class TutorialUITest : public ScreenFixture {
protected:
    // The component sits on the panel object (as a scene usually has it) or beside it.
    void Load(float fadeDuration = 0.3f, bool componentOnPanel = true, bool withButton = true,
              bool withText = true) {
        LoadFixture([=, this] {
            GameObject* canvas = GameObject::Create("Canvas");
            panel = MakePanel("TutorialPanel", canvas->transform());
            if (withText)
                text = GameObject::Create("Text", panel->transform())->AddComponent<Text>();
            if (withButton) button = MakeButton("Confirm", panel->transform());
            GameObject* host = componentOnPanel ? panel->gameObject() : canvas;
            tutorial = host->AddComponent<TutorialUI>();
            // On the panel the field stays unset and the component has to find the group itself;
            // beside it, on the canvas, the group must be given.
            if (!componentOnPanel) tutorial->canvasGroup = panel;
            tutorial->tutorialText = text;
            tutorial->confirmButton = button;
            tutorial->fadeDuration = fadeDuration;
        });
        Step();  // Start adds the listener
    }
    // Time scale and activation are stored during the call, since a check after the hide could not
    // tell whether the callback ran before or after time resumed.
    std::function<void()> Counting() {
        return [this] {
            ++callbacks;
            timeScaleAtCallback = Time::timeScale;
            panelActiveAtCallback = panel->gameObject()->activeSelf();
        };
    }

    CanvasGroup* panel = nullptr;
    Text* text = nullptr;
    Button* button = nullptr;
    TutorialUI* tutorial = nullptr;
    int callbacks = 0;
    // -1 and true are values that a correct close does not record, so a callback that did not run
    // cannot pass the checks.
    float timeScaleAtCallback = -1;
    bool panelActiveAtCallback = true;
};

// getline gives no extra entry for a final newline: "a\nb" and "a\nb\n" both give two lines, which
// is why the content test checks the last character separately.
std::vector<std::string> Lines(const std::string& s) {
    std::vector<std::string> out;
    std::string line;
    std::istringstream in(s);
    while (std::getline(in, line)) out.push_back(line);
    return out;
}

TEST(TutorialUIContent, DefaultIsTheNineLineHowToPlayText) {
    // Each run of hex escapes is followed by a space; a hex digit there would be read as part of
    // the last escape.
    const std::string expected =
        "[ 게임 방법 ]\n\n복도를 걷다 보면 이상한 점이 발견될 수 있습니다.\n\n"
        "\xE2\x80\xA2 이상한 점이 없다면 \xE2\x86\x92 끝 문으로 나가세요\n"
        "\xE2\x80\xA2 이상한 점이 있다면 \xE2\x86\x92 돌아오는 문으로 돌아오세요\n\n"
        "틀리면 처음부터 다시 시작합니다.\n9층까지 통과하면 탈출 성공!";
    EXPECT_EQ(TutorialUI::DefaultContent(), expected);
    EXPECT_NE(expected.back(), '\n');
    const auto lines = Lines(expected);
    ASSERT_EQ(lines.size(), 9u);
    for (int empty : {1, 3, 6}) EXPECT_TRUE(lines[empty].empty()) << empty;
    // rfind with position 0 can match only at the start, so a result of 0 means the line begins
    // with the bullet.
    EXPECT_EQ(lines[4].rfind("\u2022 ", 0), 0u);
    EXPECT_EQ(lines[5].rfind("\u2022 ", 0), 0u);
}

TEST_F(TutorialUITest, CreationHidesThePanelAndLeavesItsActivation) {
    Load();
    EXPECT_EQ(TutorialUI::Instance().Get(), tutorial);
    EXPECT_EQ(tutorial->content, TutorialUI::DefaultContent());
    EXPECT_EQ(panel->alpha, 0);
    EXPECT_TRUE(Closed(panel));
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // Exactly one listener: a second would make one press confirm twice.
    EXPECT_EQ(button->onClick.listenerCount(), 1u);
}

TEST_F(TutorialUITest, ShowStopsGameTimeAndFadesInOnRealTimeClickableOnlyAtTheEnd) {
    Load();
    // Starts from an inactive panel, so the activation checked below can come only from Show.
    panel->gameObject()->SetActive(false);
    const double shownAt = RealNow();
    const double gameTimeAtShow = Time::timeAsDouble;
    tutorial->Show(Counting());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(text->text, TutorialUI::DefaultContent());
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_FALSE(button->IsInteractableNow());

    float last = panel->alpha;
    int fullAt = -1;
    const int clickableAt = FramesUntil([&] {
        EXPECT_GE(panel->alpha, last);
        EXPECT_LE(panel->alpha, 1.0f);
        last = panel->alpha;
        if (fullAt < 0 && panel->alpha == 1.0f) fullAt = static_cast<int>(Time::frameCount);
        if (!Open(panel)) {
            EXPECT_FALSE(button->IsInteractableNow());
        }
        return Open(panel);
    });
    ASSERT_GT(clickableAt, 0);
    EXPECT_EQ(Time::frameCount, fullAt + 1) << "clickable one frame after the opacity is full";
    // The 0.3 s are 18 frames, with one frame of tolerance; game time over the same span must not
    // move at all, hence the exact comparison after it.
    EXPECT_NEAR(RealNow() - shownAt, 0.3, kFrame + 1e-6);
    EXPECT_EQ(Time::timeAsDouble, gameTimeAtShow);
    EXPECT_TRUE(button->IsInteractableNow());
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TutorialUITest, GameTimeStandsStillWhileOpen) {
    Load();
    tutorial->Show(Counting());
    Step();
    const double gameTime = Time::timeAsDouble;
    Step(60);
    EXPECT_EQ(Time::timeAsDouble, gameTime);
}

// The component on the panel object is switched off by its own hide; it must still finish.
class TutorialHideTest : public TutorialUITest, public ::testing::WithParamInterface<bool> {};

TEST_P(TutorialHideTest, ConfirmFadesOutClosesResumesTimeThenRunsTheCallbackOnce) {
    Load(0.3f, GetParam());
    tutorial->Show(Counting());
    ASSERT_GT(FramesUntil([&] { return Open(panel); }), 0);

    button->Press();
    Step();
    EXPECT_LT(panel->alpha, 1.0f);
    EXPECT_TRUE(Open(panel)) << "stays clickable while it fades out";
    button->Press();  // a second press during the fade-out starts no second hide
    EXPECT_EQ(Time::timeScale, 0);

    ASSERT_GT(FramesUntil([&] { return callbacks > 0; }), 0);
    EXPECT_EQ(timeScaleAtCallback, 1);
    EXPECT_FALSE(panelActiveAtCallback);
    EXPECT_EQ(panel->alpha, 0);
    EXPECT_TRUE(Closed(panel));
    // 30 frames are 0.5 s, more than the 0.3 s fade, so a second hide begun by the second press
    // would have raised callbacks to 2.
    Step(30);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(log->Messages(LogLevel::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(ComponentPlacement, TutorialHideTest, ::testing::Values(true, false),
                         [](const auto& tested) {
                             return tested.param ? "OnPanel" : "BesidePanel";
                         });

TEST_F(TutorialUITest, FadeOutRunsOnRealTimeWhileGameTimeIsStopped) {
    Load();
    tutorial->Show(Counting());
    ASSERT_GT(FramesUntil([&] { return Open(panel); }), 0);
    button->Press();
    const double pressedAt = RealNow();
    ASSERT_GT(FramesUntil([&] { return callbacks > 0; }), 0);
    // pressedAt is read before the next frame, so the accepted span is 0.3 to about 0.333 s.
    EXPECT_NEAR(RealNow() - pressedAt, 0.3 + kFrame, kFrame + 1e-6);
}

TEST_F(TutorialUITest, ZeroFadeOpensAndClosesInsideTheCalls) {
    Load(0);
    tutorial->Show(Counting());
    EXPECT_EQ(panel->alpha, 1);
    EXPECT_TRUE(Open(panel));
    EXPECT_EQ(Time::timeScale, 0);
    button->Press();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(timeScaleAtCallback, 1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->alpha, 0);
}

TEST_F(TutorialUITest, EmptyCallbackOpensAndClosesNormally) {
    Load(0);
    tutorial->Show(nullptr);
    button->Press();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_TRUE(log->Messages(LogLevel::Error).empty());
}

TEST_F(TutorialUITest, ShowAgainAfterClosingReplacesTheCallbackAndConfirmsAgain) {
    Load(0);
    tutorial->Show(nullptr);
    button->Press();
    tutorial->Show(Counting());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    button->Press();
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TutorialUITest, WithoutTextOrButtonItOpensAndNeverClosesOnItsOwn) {
    Load(0.3f, true, /*withButton=*/false, /*withText=*/false);
    tutorial->Show(Counting());
    // 600 frames are 10 s, far beyond the fade; with no button nothing asks for a close, so time
    // stays stopped.
    Step(600);
    EXPECT_EQ(panel->alpha, 1);
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TutorialUITest, WithoutAPanelGroupShowStopsNothing) {
    // Load always makes a CanvasGroup, so the bare component is built here.
    LoadFixture([this] { tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialUI>(); });
    EXPECT_FALSE(log->Messages(LogLevel::Error).empty())
        << "the creation step logs the missing group";
    EXPECT_EQ(TutorialUI::Instance().Get(), tutorial);
    EXPECT_THROW(tutorial->Show(Counting()), MissingReferenceError);
    // Show must throw before it stops time, or the game would stay frozen with no panel to
    // confirm.
    EXPECT_EQ(Time::timeScale, 1);
}

// A real pointer press on the confirm button, on a laid-out canvas.
TEST_F(TutorialUITest, APointerPressConfirmsOnlyOnceTheFadeInHasEnded) {
    LoadFixture([this] {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        panel = MakePanel("TutorialPanel", canvas->transform());
        panel->gameObject()->AddComponent<RectTransform>()->StretchToParent();
        GameObject* buttonObject = GameObject::Create("Confirm", panel->transform());
        buttonObject->AddComponent<RectTransform>()->sizeDelta = {200, 80};
        buttonObject->AddComponent<Image>();
        button = buttonObject->AddComponent<Button>();
        tutorial = panel->gameObject()->AddComponent<TutorialUI>();
        // fadeDuration keeps the component's own default here, which has to last longer than 5
        // frames and be over within 65 for the steps below to hold.
        tutorial->confirmButton = button;
    });
    Step();
    tutorial->Show(Counting());
    const Vector2 center{Screen::width / 2.0f, Screen::height / 2.0f};
    Step(5);
    UISystem::DispatchPress(center);
    Step(60);
    EXPECT_EQ(callbacks, 0) << "a press during the fade-in does nothing";
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    ASSERT_TRUE(Open(panel));
    // The press returns the graphic it hit. Getting the button's Image shows that the earlier
    // press at the same point failed because of the fade, not because it missed the button.
    EXPECT_EQ(UISystem::DispatchPress(center), button->GetComponent<Image>());
    ASSERT_GT(FramesUntil([this] { return callbacks > 0; }), 0);
    EXPECT_EQ(timeScaleAtCallback, 1);
}

}  // namespace
