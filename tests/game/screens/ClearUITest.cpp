/*
 * Checks the ending screen by recording what it shows in every frame and comparing the frames at
 * which something changed. Load builds a round scene with 20 pool entries and a panel with texts
 * and buttons; Record calls Show and steps until the screen has settled. Changes then reduces the
 * recording to frame and value pairs, from which durations are read as differences. The sequence
 * under test is the fade-in, the title, a pause of 0.3 s, the sub text, a pause of 0.5 s and the
 * line with the counts. Other tests cover stopped game time, a repeated Show, missing objects and
 * the two buttons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Resource/Scripts/UI/ClearUI.h"
#include "ScreenFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Utf16.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"

using namespace engine;
using game::ClearUI;

namespace {

// Tests fill this with designated initializers, which must follow the order of the fields here.
struct Options {
    float fadeDuration = 0.5f;
    float typewriterSpeed = 0.05f;
    bool withTitle = true;
    bool withStats = true;
    int found = 3;
};

// What the screen showed at the end of one frame.
struct Shot {
    // The global frame number, so the difference of two shots is a duration in frames.
    int64_t frame;
    bool open;
    std::string title, sub, stats;
};

class ClearUITest : public ScreenFixture {
protected:
    void Load(Options o = {}, const std::string& sceneName = "Corridor") {
        // Options are captured by value because the retry test loads this scene again by name
        // after Load has returned, when references to its parameters would be dangling.
        LoadFixture(
            [=, this] {
                // The 20 subtle entries are the total that the stats line shows after the slash.
                RoundScene round = RoundScene::Build(20, 0, /*withFade=*/false);
                round.gm->foundAnomalyCount = o.found;
                gm = round.gm;
                panel = MakePanel("ClearPanel");
                auto text = [&](const char* name) {
                    Text* t = GameObject::Create(name, panel->transform())->AddComponent<Text>();
                    // The marker text lets a test tell a text that was not yet written from one
                    // that was written as empty.
                    t->text = std::string("scene ") + name;
                    return t;
                };
                title = o.withTitle ? text("Title") : nullptr;
                sub = text("Sub");
                stats = o.withStats ? text("Stats") : nullptr;
                retry = MakeButton("Retry", panel->transform());
                menu = MakeButton("MainMenu", panel->transform());
                screen = panel->gameObject()->AddComponent<ClearUI>();
                // The references are set after the component is added but before the step at the
                // end of Load.
                screen->titleText = title;
                screen->subText = sub;
                screen->statsText = stats;
                screen->retryButton = retry;
                screen->mainMenuButton = menu;
                screen->fadeDuration = o.fadeDuration;
                screen->typewriterSpeed = o.typewriterSpeed;
            },
            sceneName);
        Step();
    }
    // Shows the screen, then records every frame until nothing has changed for 120 frames.
    std::vector<Shot> Record() {
        screen->Show();
        // The first shot is taken right after Show and before any step. It is the baseline for
        // Changes.
        std::vector<Shot> shots{Take()};
        // 120 unchanged frames are 2 s. This must exceed the longest stretch without a visible
        // change, the fade-in and the 0.5 s pause at 30 frames each, or the recording would stop
        // too early.
        for (int quiet = 0; quiet < 120;) {
            Step();
            Shot s = Take();
            // This reference points into the vector and is used up before push_back, which may
            // move the elements.
            const Shot& p = shots.back();
            quiet = (s.open == p.open && s.title == p.title && s.sub == p.sub && s.stats == p.stats)
                        ? quiet + 1
                        : 0;
            shots.push_back(s);
        }
        return shots;
    }
    // A missing title or stats text is recorded as empty, so it yields no changes.
    Shot Take() const {
        return {Time::frameCount, Open(panel), title ? title->text : "", sub->text,
                stats ? stats->text : ""};
    }
    // The frames at which field changed, with the value it took.
    template <class F>
    static std::vector<std::pair<int64_t, std::string>> Changes(const std::vector<Shot>& shots,
                                                                F field) {
        std::vector<std::pair<int64_t, std::string>> out;
        // Starts at 1 because a change needs a predecessor; text written inside Show itself would
        // be part of the baseline and not be listed.
        for (size_t i = 1; i < shots.size(); ++i)
            if (field(shots[i]) != field(shots[i - 1]))
                out.emplace_back(shots[i].frame, field(shots[i]));
        return out;
    }
    static int64_t OpenedAt(const std::vector<Shot>& shots) {
        for (const Shot& s : shots)
            if (s.open) return s.frame;
        return -1;
    }

    game::GameManager* gm = nullptr;
    CanvasGroup* panel = nullptr;
    Text* title = nullptr;
    Text* sub = nullptr;
    Text* stats = nullptr;
    Button* retry = nullptr;
    Button* menu = nullptr;
    ClearUI* screen = nullptr;
};

// Every unit is typed 3 frames (0.05 s) after the one before, one unit per step.
void ExpectTyped(const std::vector<std::pair<int64_t, std::string>>& changes,
                 const std::string& full) {
    // Typing advances by UTF-16 units, so the expected steps are counted in units rather than
    // bytes or characters.
    const std::u16string units = utf16::FromUtf8(full);
    // Must stop here on a mismatch, since the loop indexes changes by unit.
    ASSERT_EQ(changes.size(), units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        // Change i must show exactly the first i + 1 units, so none is skipped or written out of
        // order.
        EXPECT_EQ(changes[i].second, utf16::ToUtf8(units.substr(0, i + 1))) << i;
        if (i > 0) {
            EXPECT_EQ(changes[i].first - changes[i - 1].first, 3) << i;
        }
    }
}

TEST_F(ClearUITest, CreationHidesThePanel) {
    Load();
    EXPECT_EQ(ClearUI::Instance().Get(), screen);
    EXPECT_EQ(panel->alpha, 0);
    EXPECT_TRUE(Closed(panel));
    EXPECT_EQ(std::string(ClearUI::title), "YOU ESCAPED!");
    EXPECT_EQ(screen->sub, "");
    EXPECT_EQ(screen->fadeDuration, 0.5f);
    EXPECT_EQ(screen->typewriterSpeed, 0.05f);
    EXPECT_EQ(screen->mainMenuSceneName, "MainMenu");
}

TEST_F(ClearUITest, DefaultTimelineFadesTypesPausesAndCounts) {
    Load();
    // Taken before Show, so the measured time includes the whole fade.
    const int64_t shownAt = Time::frameCount;
    const auto shots = Record();

    // The fade-in: 0.5 s of game time, clickable only at its end.
    const int64_t opened = OpenedAt(shots);
    EXPECT_NEAR((opened - shownAt) * kFrame, 0.5, kFrame + 1e-6);
    const auto titles = Changes(shots, [](const Shot& s) { return s.title; });
    const auto subs = Changes(shots, [](const Shot& s) { return s.sub; });
    const auto statLines = Changes(shots, [](const Shot& s) { return s.stats; });

    // A waiting sequence goes on in the frame the routine it waits on ends.
    ExpectTyped(titles, "YOU ESCAPED!");
    ASSERT_EQ(titles.size(), 12u);
    // The first letter appears in the very frame in which the panel becomes clickable.
    EXPECT_EQ(titles.front().first, opened);
    // The sub text is empty by default, yet replacing the scene's text with nothing is one visible
    // change.
    ASSERT_EQ(subs.size(), 1u);
    EXPECT_EQ(subs[0].second, "");
    // The wait after the last unit (3), then 0.3 s (18).
    EXPECT_EQ(subs[0].first - titles.back().first, 3 + 18);
    ExpectTyped(statLines, "이상현상 발견  3 / 20");
    ASSERT_EQ(statLines.size(), 15u);
    // The empty sub text takes no time: 0.5 s (30) after it.
    EXPECT_EQ(statLines.front().first - subs[0].first, 30);
    for (const Shot& s : shots) {
        if (s.frame < titles.front().first) {
            EXPECT_EQ(s.title, "scene Title") << "the scene's content stays until its turn";
        }
    }
}

TEST_F(ClearUITest, ZeroTypewriterSpeedWritesEachTextAtOnceWithThePausesBetween) {
    // Zero and negative speeds both mean no typing.
    for (float speed : {0.0f, -1.0f}) {
        Load({.typewriterSpeed = speed});
        const auto shots = Record();
        const int64_t opened = OpenedAt(shots);
        const auto titles = Changes(shots, [](const Shot& s) { return s.title; });
        const auto subs = Changes(shots, [](const Shot& s) { return s.sub; });
        const auto statLines = Changes(shots, [](const Shot& s) { return s.stats; });
        ASSERT_EQ(titles.size(), 1u);
        EXPECT_EQ(titles[0], std::make_pair(opened, std::string("YOU ESCAPED!")));
        ASSERT_EQ(subs.size(), 1u);
        // 18 frames instead of the 21 of the typed case: without typing there is no wait after a
        // last unit.
        EXPECT_EQ(subs[0].first, titles[0].first + 18);
        ASSERT_EQ(statLines.size(), 1u);
        EXPECT_EQ(statLines[0],
                  std::make_pair(subs[0].first + 30, std::string("이상현상 발견  3 / 20")));
    }
}

TEST_F(ClearUITest, AbsentTextsAreSkippedButThePausesStay) {
    Load({.typewriterSpeed = 0, .withTitle = false, .withStats = false});
    const auto shots = Record();
    const auto subs = Changes(shots, [](const Shot& s) { return s.sub; });
    ASSERT_EQ(subs.size(), 1u);
    // The missing title takes no time itself, but the 0.3 s pause after it is still kept.
    EXPECT_EQ(subs[0].first, OpenedAt(shots) + 18) << "0.3 s after the fade-in";
    EXPECT_TRUE(log->Messages(LogLevel::Error).empty());
}

TEST_F(ClearUITest, ACharacterOutsideTheBasicPlaneIsTypedAsItsTwoUnits) {
    Load();
    // The emoji is a surrogate pair in UTF-16, so this text has three units and needs three steps.
    screen->sub = "a\U0001F600";
    const auto shots = Record();
    const auto subs = Changes(shots, [](const Shot& s) { return s.sub; });
    ASSERT_EQ(subs.size(), 3u);
    EXPECT_EQ(subs[0].second, "a");
    // The middle state ends in half a pair, so it is converted back and compared as units.
    EXPECT_EQ(utf16::FromUtf8(subs[1].second), u"a\xD83D");
    EXPECT_EQ(subs[2].second, "a\U0001F600");
    EXPECT_EQ(subs[2].first - subs[1].first, 3);
}

TEST_F(ClearUITest, FoundAboveTotalIsShownUnchanged) {
    Load({.typewriterSpeed = 0, .found = 25});
    Record();
    EXPECT_EQ(stats->text, "이상현상 발견  25 / 20");
}

TEST_F(ClearUITest, CountsAreTakenWhenShowIsCalled) {
    Load({.typewriterSpeed = 0});
    screen->Show();
    // Changed long before the stats line is written. The line still says 3, so the number was read
    // inside Show.
    gm->foundAnomalyCount = 7;
    Step(200);
    EXPECT_EQ(stats->text, "이상현상 발견  3 / 20");
}

TEST_F(ClearUITest, ASecondShowWhileTheSequenceRunsIsIgnored) {
    Load();
    screen->Show();
    // The fade takes 30 of these frames. The other 15 allow about five or six of the title's 12
    // letters, which the two asserts below confirm.
    Step(45);  // typing the title
    const std::string typed = title->text;
    ASSERT_FALSE(typed.empty());
    ASSERT_NE(typed, "YOU ESCAPED!");
    screen->Show();
    EXPECT_EQ(title->text, typed);
    // A second sequence would start the title over once its own fade has run.
    size_t length = utf16::FromUtf8(title->text).size();
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        // The length may stay or grow from frame to frame; a drop means that a second sequence has
        // begun to write.
        const size_t now = utf16::FromUtf8(title->text).size();
        ASSERT_GE(now, length) << "the title started over at frame " << frame;
        length = now;
    }
    EXPECT_EQ(title->text, "YOU ESCAPED!");
    EXPECT_EQ(stats->text, "이상현상 발견  3 / 20");
}

TEST_F(ClearUITest, EverythingStandsStillWhileGameTimeIsStopped) {
    Load();
    // Stopped before Show, so not even the first part of the fade may happen.
    Time::timeScale = 0;
    Step();
    screen->Show();
    Step(300);
    EXPECT_EQ(panel->alpha, 0);
    EXPECT_EQ(title->text, "scene Title");
    Time::timeScale = 1;
    // One second covers the 30 frames of the fade and part of the title, which needs about 36
    // more. Time is then stopped in the middle of typing.
    Step(60);
    const std::string typed = title->text;
    ASSERT_NE(typed, "scene Title");
    Time::timeScale = 0;
    Step(300);
    EXPECT_EQ(title->text, typed) << "the typing stands still too";
}

TEST_F(ClearUITest, ZeroFadeOpensAtOnce) {
    Load({.fadeDuration = 0});
    screen->Show();
    // No step has run, so a fade of zero length finishes inside Show.
    EXPECT_EQ(panel->alpha, 1);
    EXPECT_TRUE(Open(panel));
}

TEST_F(ClearUITest, WithoutARoundControllerShowShowsNothing) {
    LoadFixture([this] {
        panel = MakePanel("ClearPanel");
        screen = panel->gameObject()->AddComponent<ClearUI>();
    });
    // The exception must come before the fade starts, otherwise the panel would become visible in
    // the steps that follow.
    EXPECT_THROW(screen->Show(), MissingReferenceError);
    Step(60);
    EXPECT_EQ(panel->alpha, 0);
}

TEST_F(ClearUITest, RetryReloadsTheActiveSceneByNameAndLeavesTheTimeScale) {
    // Two different names show that the active scene is reloaded and not one with a fixed name.
    for (const char* scene : {"Corridor", "OtherCorridor"}) {
        Load({.fadeDuration = 0, .typewriterSpeed = 0}, scene);
        screen->Show();
        // A mark on the old instance; the empty value found later proves that a new one was
        // created.
        screen->sub = "before the retry";
        Time::timeScale = 0.5f;
        ASSERT_TRUE(retry->IsInteractableNow());
        retry->Press();
        // The scene change is checked after a step. From here on the screen is reached through
        // Instance(), because the stored pointers may belong to the old scene.
        Step();
        EXPECT_EQ(SceneManager::GetActiveScene().name, scene);
        ASSERT_TRUE(ClearUI::Instance());
        EXPECT_EQ(ClearUI::Instance()->sub, "") << "the scene was built anew";
        EXPECT_EQ(ClearUI::Instance()->canvasGroup->alpha, 0);
        EXPECT_EQ(Time::timeScale, 0.5f);
        // The time scale is global and outlives the scene, so it is restored for the next pass.
        Time::timeScale = 1;
    }
}

TEST_F(ClearUITest, MainMenuLoadsTheConfiguredScene) {
    SceneManager::RegisterScene("Title", [] { GameObject::Create("TitleScreen"); });
    Load({.fadeDuration = 0, .typewriterSpeed = 0});
    // Changed after the scene was built, so the name must be read when the button is pressed.
    screen->mainMenuSceneName = "Title";
    screen->Show();
    Time::timeScale = 0.25f;
    menu->Press();
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Title");
    EXPECT_EQ(Time::timeScale, 0.25f);
}

}  // namespace
