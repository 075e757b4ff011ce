/*
 * Tests props the player examines: notes and pictures that open a pop-up, and a radio that plays
 * clips. Load builds the round controller, prompt and pop-up in one scene, lets the test add its
 * props, and steps one frame. A press then marks the prop as used, picks the normal or anomalous
 * variant from the prop's mark and the round's hasAnomaly, shows it and hides the prompt. The
 * tests read the result from the pop-up's text and image, the prompt's alpha and the log. The
 * sound tests reuse the same scene and measure plays and busy time frame by frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PromptUnderTest.h"
#include "Resource/Scripts/System/Interactable/ImageInteractable.h"
#include "Resource/Scripts/System/Interactable/SoundInteractable.h"
#include "Resource/Scripts/System/Interactable/TextInteractable.h"
#include "Resource/Scripts/System/PopupUI.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Time.h"
#include "engine/core/Utf16.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"

using namespace engine;
using game::ImageInteractable;
using game::SoundInteractable;
using game::TextInteractable;

namespace {

// The pixel does not matter. Tests compare the shared pointers, so two pictures differ because
// they are separate objects, even with equal contents.
std::shared_ptr<Sprite> Picture(const char* name) {
    return Texture::Create(name, 1, 1, {255, 255, 255, 255});
}

// The round controller (no tutorial panel, so the tutorial floor starts at once), the pop-up
// with instant fades and the prompt; the props are added by each test.
class ExaminePropTest : public EngineFixture {
protected:
    // Tests that loop over cases call this once per case, so each case starts from a newly built
    // scene. The props pointer a test holds must be taken from the latest Load.
    void Load(const std::function<void()>& addProps, bool withRoundController = true,
              bool withPopup = true) {
        LoadFixture([&, withRoundController, withPopup] {
            if (withRoundController) round = RoundScene::Build(1, 0, false);
            prompt = PromptUnderTest::Build();
            if (withPopup) BuildPopup();
            // Props are added last, in the same loading callback, so the controller, prompt and
            // pop-up already exist when they are created.
            addProps();
        });
        Step();
    }
    void BuildPopup() {
        GameObject* root = GameObject::Create("Popup");
        root->AddComponent<CanvasGroup>();
        GameObject* textPanel = GameObject::Create("TextPanel", root->transform());
        popupText = GameObject::Create("Text", textPanel->transform())->AddComponent<Text>();
        GameObject* imagePanel = GameObject::Create("ImagePanel", root->transform());
        popupImage = GameObject::Create("Image", imagePanel->transform())->AddComponent<Image>();
        popup = root->AddComponent<game::PopupUI>();
        // With no fade the pop-up reaches full alpha within the press itself, so tests can check
        // it without stepping frames.
        popup->fadeDuration = 0;
        popup->textPanel = textPanel;
        popup->contentText = popupText;
        popup->imagePanel = imagePanel;
        popup->contentImage = popupImage;
    }
    template <class T>
    T* AddProp(const std::string& name) {
        return GameObject::Create(name)->AddComponent<T>();
    }
    // Leaves isAnomalyObject alone. The default counts as marked, as the fallback tests rely on,
    // so a test that wants a plain note has to clear it.
    TextInteractable* AddNote() {
        auto* note = AddProp<TextInteractable>("Note");
        note->normalText = "평범한 메모";
        note->normalFont = fontNormal;
        note->anomalyText = "이상한 메모";
        note->anomalyFont = fontAnomaly;
        return note;
    }
    ImageInteractable* AddPicture() {
        auto* picture = AddProp<ImageInteractable>("Picture");
        picture->normalImage = normalImage;
        picture->anomalyImages = {anomalyImage};
        // Both effects are switched on so that an anomalous use can be told from a normal one by
        // colour and scale, even when the sprite is the same.
        picture->grayscaleOnAnomaly = true;
        picture->flipOnAnomaly = true;
        return picture;
    }
    // Exact comparison with 1 works because the fade is instant; with a real fade this would be
    // false until the last frame of it.
    bool PopupOpen() const { return popup->GetComponent<CanvasGroup>()->alpha == 1; }
    // Plays the round transition from the tutorial floor to floor 0.
    void NextRound() {
        // On the tutorial floor either verdict leads to floor 0, so the choice of the normal one
        // carries no meaning here.
        round.gm->PlayerJudgedNormal();
        // Waits for the log line that announces floor 0, with a limit so that a transition that
        // does not arrive fails instead of hanging. The log must not hold such a line beforehand,
        // or the wait ends at once. A failed ASSERT leaves this helper, not the test that called
        // it.
        ASSERT_TRUE(driver.RunUntil(
            [&] {
                for (const LogEntry& e : log->entries)
                    if (e.message.rfind("[0층]", 0) == 0) return true;
                // Reached when no entry starts with the prefix; rfind with position 0 matches at
                // the very start of the message and nowhere else.
                return false;
            },
            120));
    }

    RoundScene round;
    PromptUnderTest prompt;
    game::PopupUI* popup = nullptr;
    Text* popupText = nullptr;
    Image* popupImage = nullptr;
    std::shared_ptr<Font> fontNormal = Font::Create("Normal", "normal.ttf");
    std::shared_ptr<Font> fontAnomaly = Font::Create("Anomaly", "anomaly.ttf");
    std::shared_ptr<Sprite> normalImage = Picture("normal");
    std::shared_ptr<Sprite> anomalyImage = Picture("anomaly");
};

// Which variant a note and a picture show, by the prop's mark and the round.
TEST_F(ExaminePropTest, VariantFollowsTheMarkAndTheRound) {
    struct Case {
        const char* name;
        bool isAnomalyObject;
        bool anomalyRound;  // false: the tutorial floor as it starts
        bool expectAnomalous;
    } cases[] = {
        {"marked, anomaly round", true, true, true},
        {"unmarked, anomaly round", false, true, false},
        {"marked, tutorial floor", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextInteractable* note = nullptr;
        ImageInteractable* picture = nullptr;
        Load([&] {
            note = AddNote();
            picture = AddPicture();
            note->isAnomalyObject = picture->isAnomalyObject = c.isAnomalyObject;
        });
        ASSERT_EQ(round.gm->GetCurrentFloor(), -1);
        // Setting the flag by hand is enough to make an anomaly round, even though the floor is
        // still -1. The third case leaves it alone, so a marked prop on the tutorial floor shows
        // its normal side.
        if (c.anomalyRound) round.gm->hasAnomaly = true;

        note->Interact();
        EXPECT_TRUE(PopupOpen());
        EXPECT_EQ(popupText->text, c.expectAnomalous ? "이상한 메모" : "평범한 메모");
        EXPECT_EQ(popupText->font, c.expectAnomalous ? fontAnomaly : fontNormal);
        EXPECT_EQ(popupText->color, c.expectAnomalous ? Color::red() : Color::black());

        // Pressed while the note's pop-up is still open: the picture must replace it, not wait for
        // it to close.
        picture->Interact();
        EXPECT_EQ(popupImage->sprite, c.expectAnomalous ? anomalyImage : normalImage);
        EXPECT_EQ(popupImage->color, c.expectAnomalous ? Color::gray() : Color::white());
        // The flip is a negative y scale. The normal case checks for a scale of 1 as well, so a
        // flip may not linger on the shared image.
        EXPECT_EQ(popupImage->transform()->localScale(),
                  c.expectAnomalous ? Vector3(1, -1, 1) : Vector3(1, 1, 1));
    }
}

TEST_F(ExaminePropTest, OneUsePerRoundHidesThePromptAndIsOfferedAgainAfterTheTransition) {
    TextInteractable* note = nullptr;
    Load([&] {
        note = AddNote();
        note->isAnomalyObject = false;  // whatever floor 0 rolls
    });
    EXPECT_EQ(note->GetLabel(), "Examine");
    EXPECT_EQ(note->GetDescription(), "");
    EXPECT_TRUE(note->IsInteractable());
    // The prompt is shown by hand, so the alpha of 0 further down can be put down to the use
    // itself.
    prompt.manager->ShowUI("Examine", "");
    ASSERT_EQ(prompt.alpha(), 1);

    note->Interact();
    EXPECT_EQ(popupText->text, "평범한 메모");
    EXPECT_EQ(prompt.alpha(), 0) << "the prompt is hidden at once";
    EXPECT_FALSE(note->IsInteractable());
    // Wipes the text so that a repeated display becomes visible; otherwise the old text would look
    // the same as a second use.
    popupText->text = "";
    note->Interact();
    EXPECT_EQ(popupText->text, "") << "a second use in the same round shows nothing";

    // The transition to the next round is what makes the note usable again.
    NextRound();
    EXPECT_TRUE(note->IsInteractable());
    note->Interact();
    EXPECT_EQ(popupText->text, "평범한 메모");
}

TEST_F(ExaminePropTest, AnomalousPictureDrawsFromItsListOrFallsBackToTheNormalOne) {
    auto second = Picture("second");
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<Sprite>> list;
    };
    // With an empty list the prop falls back to its normal image, with one entry the result is
    // fixed, and with two either is accepted because the pick is a draw.
    const Case cases[] = {{"empty", {}}, {"one", {anomalyImage}}, {"two", {anomalyImage, second}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageInteractable* picture = nullptr;
        Load([&] {
            picture = AddPicture();
            picture->anomalyImages = c.list;
        });
        round.gm->hasAnomaly = true;
        picture->Interact();
        if (c.list.empty()) {
            EXPECT_EQ(popupImage->sprite, normalImage);
        } else {
            // Checks membership and not a particular sprite, so the test does not depend on how
            // the draw falls.
            EXPECT_NE(std::find(c.list.begin(), c.list.end(), popupImage->sprite), c.list.end());
        }
        EXPECT_EQ(popupImage->color, Color::gray()) << "grey and flip apply to whatever is shown";
        EXPECT_EQ(popupImage->transform()->localScale(), Vector3(1, -1, 1));
    }
}

TEST_F(ExaminePropTest, AnomalousNoteFallsBackToTheNormalFontAndAbsentFontsKeepThePopups) {
    TextInteractable* note = nullptr;
    Load([&] {
        note = AddNote();
        // The first step of the fallback chain: no anomalous font, so the normal one is used with
        // the anomalous text.
        note->anomalyFont = nullptr;
    });
    round.gm->hasAnomaly = true;
    note->Interact();
    EXPECT_EQ(popupText->font, fontNormal);
    EXPECT_EQ(popupText->text, "이상한 메모") << "glitchText false: the text as it is";

    // Now neither font is set. The pop-up must keep what it has, which is fontNormal from the use
    // just before.
    note->normalFont = nullptr;
    // Makes the note usable again within the same round; without it the next press would be
    // ignored and the font check would prove nothing.
    note->ResetInteractable();
    note->Interact();
    EXPECT_EQ(popupText->font, fontNormal) << "no font at all: the pop-up keeps its own";
}

// GlitchString, seen through the note: same length in UTF-16 units, line feeds kept, and every
// changed unit one of the seven glyphs.
TEST_F(ExaminePropTest, GlitchKeepsTheLengthInUtf16UnitsAndUsesOnlyTheSevenGlyphs) {
    // Each of the seven glyphs is one UTF-16 unit, so replacing a unit by a glyph cannot change
    // the length.
    const std::u16string glyphs = u"\u2588\u2593\u2591\uFFFD?#@";
    const std::string long_text =
        "관리실 안내\n\n이 복도는 끝나지 않습니다.\n당신은 어제도 여기 있었습니다. abc";
    // The edge cases are an empty text, one of line feeds alone, and one with a sign above U+FFFF
    // that takes two units. That last text has 8 characters but 9 units, so a glitch working on
    // characters would fail the size check.
    const std::string texts[] = {"", "\n\n\n", long_text, "비상구 \U0001F6AA 왼쪽"};
    TextInteractable* note = nullptr;
    Load([&] {
        note = AddNote();
        note->glitchText = true;
    });
    round.gm->hasAnomaly = true;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        note->anomalyText = text;
        note->ResetInteractable();
        note->Interact();
        const std::u16string in = utf16::FromUtf8(text);
        const std::u16string out = utf16::FromUtf8(popupText->text);
        // Has to be an ASSERT, because the loop below indexes out by the length of in.
        ASSERT_EQ(out.size(), in.size());
        int changed = 0;
        for (size_t i = 0; i < in.size(); ++i) {
            if (in[i] == u'\n') {
                EXPECT_EQ(out[i], u'\n');
            }
            // A unit that equals the original counts as unchanged, even if the glitch happened to
            // write the same glyph there.
            if (out[i] == in[i]) continue;
            ++changed;
            EXPECT_NE(glyphs.find(out[i]), std::u16string::npos) << "unit " << i;
        }
        // Demands a change from the long text alone. A short one may come through untouched by
        // chance, and the first two have nothing that may change.
        if (text == long_text) {
            EXPECT_GT(changed, 0);
        }
    }
    // The long text is used again because the more units there are to draw for, the less likely
    // two independent uses give the same string.
    note->anomalyText = long_text;
    note->ResetInteractable();
    note->Interact();
    const std::string first = popupText->text;
    note->ResetInteractable();
    note->Interact();
    EXPECT_NE(popupText->text, first) << "every use glitches anew";
}

// A press through the prompt's button runs inside the engine's error boundary: a missing
// round controller or pop-up ends that use with an error line, and the game goes on.
TEST_F(ExaminePropTest, MissingRoundControllerOrPopupEndsTheUseAndTheGameGoesOn) {
    struct Case {
        const char* name;
        bool withRoundController, withPopup;
    } cases[] = {{"no round controller", false, true}, {"no pop-up", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextInteractable* note = nullptr;
        Load(
            [&] {
                note = AddNote();
                // The prompt finds its target by searching, so the note needs a collider and a
                // layer that the manager's mask includes: layer 8 matches the mask 1 << 8 set
                // below.
                note->gameObject()->SetLayer(8);
                note->gameObject()->AddComponent<BoxCollider>();
            },
            c.withRoundController, c.withPopup);
        prompt.manager->interactableLayer.value = 1 << 8;
        Step(2);  // the search makes the note the target and fades the prompt in
        ASSERT_EQ(prompt.caption->text, "Examine");
        // Drops whatever loading and searching logged, so the count of one entry covers the press
        // alone.
        log->Clear();
        prompt.manager->interactButton->Press();
        // One entry and no more: the error ends the use, and the steps after it add nothing.
        ASSERT_EQ(log->entries.size(), 1u);
        EXPECT_EQ(log->entries[0].level, LogLevel::Error);
        // The used mark is set before the missing object is needed, while hiding the prompt comes
        // after it. That order is why a failed use spends the note but leaves the prompt up.
        EXPECT_FALSE(note->IsInteractable()) << "used all the same";
        EXPECT_EQ(prompt.alpha(), 1) << "the prompt was not hidden";
        Step(10);
        EXPECT_EQ(prompt.alpha(), 0) << "the game went on: the search dropped the used note";
    }
}

TEST_F(ExaminePropTest, UnmarkedPropNeverAsksTheRoundController) {
    TextInteractable* note = nullptr;
    Load(
        [&] {
            note = AddNote();
            note->isAnomalyObject = false;
        },
        /*withRoundController=*/false);
    // Called directly, outside the engine's error boundary, so a question to the missing
    // controller would throw and fail the test here.
    note->Interact();
    EXPECT_EQ(popupText->text, "평범한 메모");
}

// Measures sound props from the outside: PressAndListen uses a prop and counts how often the
// source starts and how long the prop stays busy. LoadSound must run first, since it sets both
// pointers.
class SoundPropTest : public ExaminePropTest {
protected:
    void LoadSound(const std::function<void(SoundInteractable&)>& configure) {
        Load([&] {
            sound = AddProp<SoundInteractable>("Radio");
            // Runs while the scene is being built, so clips, counts or an AudioSource of the
            // test's own are in place before the prop looks for its source.
            configure(*sound);
        });
        // Read after Load has stepped one frame, because the prop finds or adds its source in its
        // start step.
        source = sound->audioSource.Get();
    }
    static std::shared_ptr<AudioClip> Clip(const char* name, float seconds) {
        return AudioSynth::Tone(name, 440, seconds);
    }
    struct Run {
        int plays = 0;   // rising edges of the source's sound
        int frames = 0;  // frames from the press until the prop is no longer busy
    };
    Run PressAndListen() {
        Run run;
        bool sounding = false;
        sound->Interact();
        // The limit of 2000 frames ends the loop if the prop stays busy forever. If the press
        // starts nothing, the loop is skipped and both counts stay 0.
        while (sound->IsPlaying() && run.frames < 2000) {
            // A play is counted on the change from silent to sounding. This works because an
            // interval of silence separates two plays; back-to-back clips would count as one.
            if (source->isPlaying() && !sounding) ++run.plays;
            sounding = source->isPlaying();
            // Checked on each busy frame: a prop that is still playing may not be offered.
            EXPECT_FALSE(sound->IsInteractable());
            Step();
            ++run.frames;
        }
        return run;
    }

    SoundInteractable* sound = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(SoundPropTest, StartStepFindsOrAddsItsAudioSource) {
    LoadSound([](SoundInteractable&) {});
    EXPECT_EQ(source, sound->GetComponent<AudioSource>());
    AudioSource* own = nullptr;
    LoadSound([&](SoundInteractable& s) { own = s.gameObject()->AddComponent<AudioSource>(); });
    EXPECT_EQ(source, own);
    // A source that was already there must be taken over, not joined by a second one.
    EXPECT_EQ(sound->gameObject()->GetComponents<AudioSource>().size(), 1u);
}

// Each play is followed by the clip's length plus the interval, the last one too.
TEST_F(SoundPropTest, PlaysItsClipTheSetNumberOfTimesAtLeastOnce) {
    struct Case {
        // A count of 0 still plays once.
        int count;
        int expectedPlays;
    } cases[] = {{0, 1}, {1, 1}, {3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        LoadSound([&](SoundInteractable& s) {
            s.normalClip = Clip("beep", 0.25f);
            s.normalPlayCount = c.count;
        });
        Run run = PressAndListen();
        EXPECT_EQ(run.plays, c.expectedPlays);
        // One play takes (0.25 + 0.5) s x 60 = 45 frames and three take 135. The tolerance of one
        // frame absorbs rounding at the end of a wait.
        EXPECT_NEAR(run.frames, c.expectedPlays * (0.25 + 0.5) * 60, 1);
        EXPECT_FALSE(sound->IsInteractable()) << "used for the round";
    }
}

// The two variants differ in how long the prop stays busy: 2 x (0.25 + 0.5) s against
// 1 x (0.5 + 0.3) s.
TEST_F(SoundPropTest, VariantFollowsTheMarkAndTheRound) {
    struct Case {
        const char* name;
        bool isAnomalyObject, anomalyRound, expectAnomalous;
    } cases[] = {
        {"marked, anomaly round", true, true, true},
        {"unmarked, anomaly round", false, true, false},
        {"marked, tutorial floor", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadSound([&](SoundInteractable& s) {
            s.normalClip = Clip("normal", 0.25f);
            s.anomalyClips = {Clip("anomalous", 0.5f)};
            s.isAnomalyObject = c.isAnomalyObject;
        });
        if (c.anomalyRound) round.gm->hasAnomaly = true;
        Run run = PressAndListen();
        // The play counts are not set in this test, so it also pins the defaults: two normal
        // plays, one anomalous.
        EXPECT_EQ(run.plays, c.expectAnomalous ? 1 : 2);
        EXPECT_NEAR(run.frames, c.expectAnomalous ? 48 : 90, 1);
    }
}

TEST_F(SoundPropTest, AnomalousUseDrawsOneClipForAllItsPlays) {
    LoadSound([&](SoundInteractable& s) {
        s.anomalyClips = {Clip("short", 0.2f), Clip("long", 0.5f)};
        s.anomalyPlayCount = 3;
    });
    round.gm->hasAnomaly = true;
    Run run = PressAndListen();
    EXPECT_EQ(run.plays, 3);
    // Three short plays last 90 frames and three long ones 144. A new draw for each play could mix
    // them, giving 108 or 126 frames, which match neither.
    const double shortUse = 3 * (0.2 + 0.3) * 60, longUse = 3 * (0.5 + 0.3) * 60;
    EXPECT_TRUE(std::abs(run.frames - shortUse) <= 1 || std::abs(run.frames - longUse) <= 1)
        << run.frames << " frames";
}

TEST_F(SoundPropTest, AnomalousUseWithoutAClipPlaysNothingAndStaysUsed) {
    // An empty list and a list holding a null clip must behave alike.
    const std::vector<std::vector<std::shared_ptr<AudioClip>>> lists = {{}, {nullptr}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.size());
        LoadSound([&](SoundInteractable& s) {
            // A usable normal clip is present on purpose: unlike the picture, the sound prop does
            // not fall back to its normal variant.
            s.normalClip = Clip("beep", 0.25f);
            s.anomalyClips = list;
        });
        round.gm->hasAnomaly = true;
        log->Clear();
        sound->Interact();
        EXPECT_FALSE(sound->IsPlaying());
        EXPECT_FALSE(source->isPlaying());
        // The silent use still spends the prop for the round.
        EXPECT_FALSE(sound->IsInteractable());
        EXPECT_TRUE(log->entries.empty()) << "no log line";
    }
}

TEST_F(SoundPropTest, StillPlayingAtTheTransitionIsOfferedOnlyOnceItsLastWaitEnds) {
    LoadSound([&](SoundInteractable& s) {
        s.normalClip = Clip("long", 1.0f);
        // 3 x (1.0 + 0.5) s makes 270 frames, far more than the 30 stepped before the transition
        // starts.
        s.normalPlayCount = 3;  // busy 4.5 s
    });
    sound->Interact();
    Step(30);
    NextRound();
    EXPECT_TRUE(sound->IsPlaying()) << "the transition does not stop the sound";
    // The new round alone does not free the prop; being busy keeps it off the offer.
    EXPECT_FALSE(sound->IsInteractable());
    ASSERT_TRUE(driver.RunUntil([&] { return !sound->IsPlaying(); }, 60 * 5));
    // Offered as soon as the last wait ends, without another transition, so the round change has
    // already cleared the used mark.
    EXPECT_TRUE(sound->IsInteractable());
}

TEST_F(SoundPropTest, WaitStandsStillWhileGameTimeIsStopped) {
    LoadSound([&](SoundInteractable& s) { s.normalClip = Clip("beep", 0.25f); });
    sound->Interact();
    Time::timeScale = 0;
    // 600 frames are 10 s, while two plays of 0.75 s would need 90 frames. A wait on real time
    // would have ended long before.
    Step(600);
    EXPECT_TRUE(sound->IsPlaying());
    Time::timeScale = 1;
    // Once time runs again, the remaining wait fits within the 120 frames allowed.
    ASSERT_TRUE(driver.RunUntil([&] { return !sound->IsPlaying(); }, 60 * 2));
}

}  // namespace
