/*
 * Drives PopupUI through show, fade and hide on a scene built in code, frame by frame. Load wires
 * two content panels, a close button and the component under one CanvasGroup, and each test then
 * reads that group's opacity and input flags or the state of the panels. Load comes first in every
 * test, because the fixture's pointers are null until it runs. A fade of 0 lets a test check
 * results straight after a call, while the default fade needs frames stepped in between.
 */
#include <gtest/gtest.h>

#include "Resource/Scripts/System/PopupUI.h"
#include "ScreenFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"

using namespace engine;
using game::PopupUI;

namespace {

class PopupUITest : public ScreenFixture {
protected:
    // With frames of 1/60 s the default fade spans 12 frames; 0 makes it finish within the call.
    void Load(float fadeDuration = 0.2f) {
        LoadFixture([=, this] {
            group = MakePanel("Popup");
            textPanel = GameObject::Create("TextPanel", group->transform());
            text = GameObject::Create("Text", textPanel->transform())->AddComponent<Text>();
            imagePanel = GameObject::Create("ImagePanel", group->transform());
            image = GameObject::Create("Image", imagePanel->transform())->AddComponent<Image>();
            close = MakeButton("Close", group->transform());
            popup = group->gameObject()->AddComponent<PopupUI>();
            popup->fadeDuration = fadeDuration;
            popup->textPanel = textPanel;
            popup->contentText = text;
            popup->imagePanel = imagePanel;
            popup->contentImage = image;
            popup->closeButton = close;
        });
        Step();
    }
    static std::shared_ptr<Sprite> Picture(const char* name) {
        return Texture::Create(name, 1, 1, {255, 255, 255, 255});
    }

    CanvasGroup* group = nullptr;
    GameObject* textPanel = nullptr;
    Text* text = nullptr;
    GameObject* imagePanel = nullptr;
    Image* image = nullptr;
    Button* close = nullptr;
    PopupUI* popup = nullptr;
};

TEST_F(PopupUITest, CreationHidesItWithoutTouchingActivation) {
    Load();
    EXPECT_EQ(PopupUI::Instance().Get(), popup);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_TRUE(Closed(group));
    // The popup is hidden by opacity and input flags alone, so its object must stay active.
    EXPECT_TRUE(group->gameObject()->activeSelf());
}

TEST_F(PopupUITest, TextModeShowsTheNoteAndKeepsTheFontWhenNoneIsGiven) {
    Load(0);
    auto fontA = Font::Create("A", "a.ttf");
    popup->ShowText("first", fontA, Color::red());
    EXPECT_TRUE(textPanel->activeSelf());
    EXPECT_FALSE(imagePanel->activeSelf());
    EXPECT_EQ(text->text, "first");
    EXPECT_EQ(text->font, fontA);
    EXPECT_EQ(text->color, Color::red());

    // A null font means keep the current one, while text and colour are replaced on each call.
    popup->ShowText("second", nullptr, Color::white());
    EXPECT_EQ(text->text, "second");
    EXPECT_EQ(text->font, fontA);
    EXPECT_EQ(text->color, Color::white());
}

TEST_F(PopupUITest, ImageModeResetsGreyAndFlipOnEveryCall) {
    Load(0);
    auto first = Picture("first");
    popup->ShowImage(first, /*grayscale=*/true, /*flip=*/true);
    EXPECT_FALSE(textPanel->activeSelf());
    EXPECT_TRUE(imagePanel->activeSelf());
    EXPECT_EQ(image->sprite, first);
    EXPECT_EQ(image->color, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(image->transform()->localScale(), Vector3(1, -1, 1));

    auto second = Picture("second");
    // Nothing may linger from the first call: grey 0.5 goes back to white and the y scale from -1
    // to 1.
    popup->ShowImage(second, false, false);
    EXPECT_EQ(image->sprite, second);
    EXPECT_EQ(image->color, Color::white());
    EXPECT_EQ(image->transform()->localScale(), Vector3(1, 1, 1));

    popup->ShowImage(nullptr, false, true);
    EXPECT_EQ(image->sprite, nullptr) << "an absent picture is passed on";
    EXPECT_EQ(image->transform()->localScale(), Vector3(1, -1, 1));
}

TEST_F(PopupUITest, SwitchingModesHidesTheOtherPanel) {
    Load(0);
    popup->ShowImage(Picture("p"), false, false);
    popup->ShowText("note", nullptr, Color::white());
    EXPECT_TRUE(textPanel->activeSelf());
    EXPECT_FALSE(imagePanel->activeSelf());
    popup->ShowImage(Picture("p"), false, false);
    EXPECT_FALSE(textPanel->activeSelf());
    EXPECT_TRUE(imagePanel->activeSelf());
}

TEST_F(PopupUITest, FadeInOnGameTimeClickableOnlyAtTheEnd) {
    Load();
    const double shownAt = Time::timeAsDouble;
    popup->ShowText("note", nullptr, Color::white());
    // The call itself already takes the first fade step, so opacity is above 0 before any frame is
    // stepped.
    EXPECT_GT(group->alpha, 0);
    EXPECT_TRUE(Closed(group));
    int fullAt = -1;
    ASSERT_GT(FramesUntil([&] {
                  // Keeps the first frame at full opacity. If input opened on that same frame, the
                  // check below would see fullAt instead of fullAt + 1.
                  if (fullAt < 0 && group->alpha == 1.0f)
                      fullAt = static_cast<int>(Time::frameCount);
                  return Open(group);
              }),
              0);
    EXPECT_EQ(Time::frameCount, fullAt + 1);
    // One frame of tolerance either way accepts about 0.183 to 0.217 s.
    EXPECT_NEAR(Time::timeAsDouble - shownAt, 0.2, kFrame + 1e-6);
}

TEST_F(PopupUITest, FadeStandsStillWhileGameTimeIsStopped) {
    Load();
    Time::timeScale = 0;
    // Without this frame, ShowText would take its first step with the previous frame's nonzero
    // game time, and opacity would not stay at 0.
    Step();  // this frame's game time is 0
    popup->ShowText("note", nullptr, Color::white());
    Step(120);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_TRUE(Closed(group));
    Time::timeScale = 1;
    const double resumedAt = Time::timeAsDouble;
    ASSERT_GT(FramesUntil([&] { return Open(group); }), 0);
    // resumedAt is read before the first moving frame, so the window shifts by a frame to 0.2 to
    // about 0.233 s.
    EXPECT_NEAR(Time::timeAsDouble - resumedAt, 0.2 + kFrame, kFrame + 1e-6);
    EXPECT_EQ(group->alpha, 1);
}

TEST_F(PopupUITest, HideDuringTheFadeInFallsFromTheOpacityReached) {
    Load();
    popup->ShowText("note", nullptr, Color::white());
    // Five frames stay well inside the 12-frame fade, so opacity is strictly between 0 and 1, as
    // the two asserts demand.
    Step(5);
    const float reached = group->alpha;
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 1);
    close->Press();  // the close button is not clickable yet; Hide is what it would run
    EXPECT_EQ(group->alpha, reached);
    popup->Hide();
    EXPECT_LT(group->alpha, reached);
    float last = group->alpha;
    ASSERT_GT(FramesUntil([&] {
                  EXPECT_LE(group->alpha, last) << "the stopped fade-in must not push it back up";
                  last = group->alpha;
                  return group->alpha == 0 && Closed(group);
              }),
              0);
    // 30 frames are 0.5 s, longer than the whole fade, so a fade-in still running would show up
    // here.
    Step(30);
    EXPECT_EQ(group->alpha, 0);
}

TEST_F(PopupUITest, CloseButtonHidesAnOpenPopup) {
    Load(0);
    popup->ShowText("note", nullptr, Color::white());
    ASSERT_TRUE(close->IsInteractableNow());
    close->Press();
    EXPECT_EQ(group->alpha, 0);
    EXPECT_TRUE(Closed(group));
}

TEST_F(PopupUITest, ZeroFadeShowsAndHidesInsideTheCalls) {
    Load(0);
    popup->ShowImage(Picture("p"), false, false);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(Open(group));
    popup->Hide();
    EXPECT_EQ(group->alpha, 0);
    EXPECT_TRUE(Closed(group));
}

TEST_F(PopupUITest, MissingContentTextEndsShowTextBeforeAnyFade) {
    Load();
    popup->contentText = nullptr;
    EXPECT_THROW(popup->ShowText("note", nullptr, Color::white()), MissingReferenceError);
    // The panels are switched before the text is written, so the throw leaves them in text mode.
    EXPECT_TRUE(textPanel->activeSelf());
    EXPECT_FALSE(imagePanel->activeSelf());
    Step(30);
    EXPECT_EQ(group->alpha, 0);
}

}  // namespace
