// The real scenes played through the scripted input the way a desktop player meets them: keys
// and clicks reach only what the topmost screen shows, every floor starts without a prompt, and
// the side doors open onto their rooms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "Resource/Scripts/Admob/AdMobManager.h"
#include "Resource/Scripts/Admob/AdMobRewardSystem.h"
#include "Resource/Scripts/Admob/SimpleAdMobManager.h"
#include "Resource/Scripts/System/GameManager.h"
#include "Resource/Scripts/System/IInteractable.h"
#include "Resource/Scripts/System/Interactable/Door2.h"
#include "Resource/Scripts/System/InteractionManager.h"
#include "Resource/Scripts/UI/PauseMenu.h"
#include "Resource/Scripts/UI/TutorialUI.h"
#include "e2e/FixtureCorridor.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "scenes/Corridor.h"
#include "scenes/Scenes.h"

using namespace engine;

namespace {

// Loads a real scene, queues keys and clicks as a script, and plays frames until a condition holds
// or a frame budget runs out, then reads the outcome from the game's singletons, the UI and the
// captured log. The helpers build on one another: a scene must be loaded before the singletons are
// used, and the tutorial confirmed before the player is moved to the end door. The parameterised
// fixture further down reuses them to bring up one advertisement or consent screen per case and to
// check that input given meanwhile changes nothing beneath it.
class DesktopRoutingTest : public E2eFixture {
protected:
    void LoadScene(const char* name, uint32_t seed = 1) {
        // Seeding comes before the load, so that random choices made while the scene starts repeat
        // from run to run. A failed ASSERT here leaves only this helper; the calling test goes on
        // unless it checks for the failure.
        Random::InitState(seed);
        scenes::RegisterScenes();
        ASSERT_TRUE(driver.LoadScene(name));
    }
    void LoadGameScene() {
        LoadScene("GameScene");
        gm = game::GameManager::Instance().Get();
    }
    // Only queues the key, at offset 0 of a new script. The caller has to play frames afterwards
    // for it to have an effect.
    void PressKey(KeyCode key) { Script(InputScript().Press(key, 0)); }
    Button* TutorialConfirm() { return game::TutorialUI::Instance()->confirmButton.Get(); }
    void WaitForTutorial() {
        // Waits for the button to be usable rather than merely present, so that the press which
        // follows is not lost.
        ASSERT_TRUE(Play([&] { return TutorialConfirm()->IsInteractableNow(); }, 120));
    }
    void ConfirmTutorial() {
        WaitForTutorial();
        PressKey(KeyCode::Return);
        // The first round's log line is the sign that the tutorial is over. Contains looks through
        // the whole log, so this wait is good for one confirmation per test.
        ASSERT_TRUE(Play([&] { return log->Contains("[B1층] 튜토리얼 - 이상현상 없음"); }, 120));
    }
    CanvasGroup* Prompt() {
        return game::InteractionManager::Instance()->interactUI->GetComponent<CanvasGroup>();
    }
    Button* PromptButton() { return game::InteractionManager::Instance()->interactButton.Get(); }
    CanvasGroup* PausePanel() { return game::PauseMenu::Instance()->pausePanel.Get(); }
    // Teleports the player in front of the end door and waits for its prompt to be usable.
    void StandAtTheEndDoor() {
        GameObject::FindWithTag("Player")->transform()->SetPosition(
            {0, 1, scenes::corridor::kEndZ - 1.2f});
        ASSERT_TRUE(Play([&] { return PromptButton()->IsInteractableNow(); }, 60));
    }
    // Counts passes through the interstitial gate by its two log lines, advertisement shown and
    // advertisement not ready, so a pass counts with or without an advertisement. The count covers
    // the whole log since the test began, and a line must match exactly.
    int GateCalls() const {
        int calls = 0;
        for (const auto& line : log->Messages())
            if (line == "전면 광고 표시" || line == "전면 광고가 준비되지 않음") ++calls;
        return calls;
    }
};

TEST_F(DesktopRoutingTest, TheSpawnPointIsOutOfReachOfEveryUsableObject) {
    LoadGameScene();
    const float reach = game::InteractionManager::Instance()->detectionRadius;
    int usable = 0;
    for (Component* c : World::Current().allComponents()) {
        // IInteractable is an interface beside the component's own class, so the cast has to be
        // dynamic; a component that does not implement it gives null and is skipped.
        if (!dynamic_cast<game::IInteractable*>(c)) continue;
        ++usable;
        const float distance = (c->transform()->position() - scenes::corridor::kSpawn).magnitude();
        EXPECT_GT(distance, reach) << c->ToString();
    }
    // Without this lower bound the test would also pass if the loop had found no usable object.
    EXPECT_GE(usable, 6) << "two judgement doors and four side doors at least";
}

TEST_F(DesktopRoutingTest, ASideDoorOpensOntoItsRoomAndItsLeafStaysSolid) {
    LoadGameScene();
    ConfirmTutorial();  // the door turns on game time
    for (const scenes::corridor::SideDoorPlace& place : scenes::corridor::kSideDoors) {
        const std::string leaf = std::string(place.name) + "Leaf";
        const float side = place.leftWall ? -1.0f : 1.0f;
        // Gives the name of the first solid object within 10 units, or an empty string if there is
        // none. The collider is cleared first, so a miss can be told from a hit without the call's
        // result.
        auto solidHit = [](Vector3 from, Vector3 direction) {
            RaycastHit hit;
            hit.collider = nullptr;
            Physics::queriesHitTriggers = false;  // the door's own prompt volume aside
            Physics::Raycast(from, direction, hit, 10);
            // The switch is global, so it is turned on again before the frames played later, which
            // would otherwise run with triggers ignored.
            Physics::queriesHitTriggers = true;
            return hit.collider ? hit.collider->gameObject()->name() : std::string();
        };
        const Vector3 corridorCentre{0, 1, place.z + 0.2f};
        EXPECT_EQ(solidHit(corridorCentre, {side, 0, 0}), leaf) << "closed, the leaf fills it";

        auto* door = GameObject::Find(place.name)->GetComponent<game::Door2>();
        // Called directly, without a key or a prompt, so this test depends on the door alone and
        // the player need not stand near it.
        door->Interact();
        ASSERT_TRUE(Play([&] { return door->IsOpen(); }, 240)) << place.name;
        const std::string through = solidHit(corridorCentre, {side, 0, 0});
        // rfind with position 0 returns 0 only if the name starts with the place's name and
        // "Room", so any part of that room will do. An empty name, from a ray that hit nothing,
        // gives npos and fails.
        EXPECT_EQ(through.rfind(std::string(place.name) + "Room", 0), 0u)
            << through << ": open, the doorway leads into the room";
        // Inside the room, along the wall the leaf swung to.
        const float insideX = side * (scenes::corridor::kWidth / 2 + 0.6f);
        EXPECT_EQ(solidHit({insideX, 1, place.z + 0.6f}, {0, 0, -1}), leaf)
            << "the open leaf keeps its collider";
    }
}

TEST_F(DesktopRoutingTest, EveryFloorStartsWithThePromptHidden) {
    LoadGameScene();
    WaitForTutorial();
    PressKey(KeyCode::Return);
    // A round's line starts with "[" and contains "층] ", as "[B1층] 튜토리얼 - 이상현상 없음" does. The
    // search begins at from, so the lines of earlier rounds do not count.
    auto roundStarted = [&](size_t from) {
        for (size_t i = from; i < log->entries.size(); ++i)
            if (log->entries[i].message.find("층] ") != std::string::npos &&
                log->entries[i].message.rfind("[", 0) == 0)
                return true;
        return false;
    };
    // floor counts three round starts and labels the messages; it is not read from the game, whose
    // own floor depends on whether the verdict was right.
    for (int floor = -1; floor <= 1; ++floor) {
        // Taken after the key is queued but before frames are played, so the line that this key
        // brings about lies at or beyond this index.
        const size_t lines = log->entries.size();
        ASSERT_TRUE(Play([&] { return roundStarted(lines); }, 900)) << "floor " << floor;
        EXPECT_EQ(Prompt()->alpha, 0) << "floor " << floor;
        EXPECT_FALSE(PromptButton()->IsInteractableNow()) << "floor " << floor;
        // A condition that never holds makes Play run its full number of frames, here 30, to catch
        // a prompt that would appear late. The false result is expected and ignored.
        Play([] { return false; }, 30);
        EXPECT_EQ(Prompt()->alpha, 0) << "nothing in reach at the spawn point, floor " << floor;
        // The third start is only checked; a further verdict would begin a round that nobody looks
        // at.
        if (floor == 1) break;
        StandAtTheEndDoor();
        // Right or wrong, every verdict starts a floor.
        PressKey(KeyCode::E);
    }
}

TEST_F(DesktopRoutingTest, EUnderThePauseMenuGivesNoVerdictAndAfterResumeItDoes) {
    AdService::settings.outcome = AdOutcome::NoFill;  // resume goes on at once
    LoadGameScene();
    ConfirmTutorial();
    StandAtTheEndDoor();
    // At 1/60 s a frame, E falls at about frame 30, with the menu already open; the 45 frames
    // played next cover both presses. The player stands at the door with a usable prompt, so only
    // the menu keeps E from giving a verdict.
    Script(InputScript().Press(KeyCode::P, 0).Press(KeyCode::E, 0.5));
    Play([] { return false; }, 45);
    ASSERT_TRUE(PausePanel()->blocksRaycasts) << "the pause menu is up";
    EXPECT_EQ(gm->GetCurrentFloor(), -1);
    EXPECT_EQ(gm->floorNumberText->text, "B1") << "no verdict flipped the sign";

    PressKey(KeyCode::Return);  // "계속하기"
    ASSERT_TRUE(Play([&] { return Time::timeScale == 1 && !PausePanel()->blocksRaycasts; }, 60));
    EXPECT_EQ(gm->GetCurrentFloor(), -1) << "the same Return pressed nothing else";
    PressKey(KeyCode::E);
    // The counterpart to the checks above: the same key at the same place now moves the floor from
    // -1 to 0, which shows that it was the menu that held it back.
    ASSERT_TRUE(Play([&] { return gm->GetCurrentFloor() == 0; }, 10));
    EXPECT_EQ(gm->floorNumberText->text, "0");
}

TEST_F(DesktopRoutingTest, PLeavesTheOpenPauseMenuAsReturnDoesAndPausesAgain) {
    AdService::settings.outcome = AdOutcome::NoFill;  // resume goes on at once
    LoadGameScene();
    ConfirmTutorial();
    // The presses fall near frames 0, 30 and 60. The waits of 20, 30 and 40 frames below each end
    // on the change they look for, so the first sees the pause before the second P can undo it.
    // The later presses must arrive although timeScale is 0 in between.
    Script(InputScript().Press(KeyCode::P, 0).Press(KeyCode::P, 0.5).Press(KeyCode::P, 1));
    ASSERT_TRUE(Play([&] { return PausePanel()->blocksRaycasts; }, 20)) << "paused";
    EXPECT_EQ(Time::timeScale, 0);

    ASSERT_TRUE(Play([&] { return Time::timeScale == 1; }, 30)) << "\"계속하기\" pressed";
    EXPECT_FALSE(PausePanel()->gameObject()->activeSelf());
    EXPECT_EQ(GateCalls(), 1) << "through the interstitial gate, once";

    ASSERT_TRUE(Play([&] { return Time::timeScale == 0; }, 40)) << "paused again";
    EXPECT_TRUE(PausePanel()->gameObject()->activeSelf());
    // Still 1: opening the menu does not pass the gate, only leaving it did.
    EXPECT_EQ(GateCalls(), 1);
}

TEST_F(DesktopRoutingTest, PDoesNothingWhileTheTutorialIsUp) {
    LoadGameScene();
    WaitForTutorial();
    PressKey(KeyCode::P);
    Play([] { return false; }, 30);
    // alpha is checked after 30 frames, so a menu that had begun to fade in would show here even
    // if it were not yet usable.
    EXPECT_EQ(PausePanel()->alpha, 0) << "the pause menu never faded in";
    EXPECT_TRUE(TutorialConfirm()->IsInteractableNow()) << "the tutorial is still up";
}

TEST_F(DesktopRoutingTest, APointerPressOnConfirmConfirmsTheTutorial) {
    LoadGameScene();
    WaitForTutorial();
    Play([] { return false; }, 1);  // the pointer is freed the frame after the panel blocks
    Script(InputScript().Click(ScreenCentre(*TutorialConfirm()), 0));
    ASSERT_TRUE(Play([&] { return log->Contains("[B1층] 튜토리얼 - 이상현상 없음"); }, 60));
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(DesktopRoutingTest, ReturnOnAnInterstitialOverThePauseMenuClosesOnlyTheAdvertisement) {
    AdService::settings.drawPanels = true;
    LoadGameScene();
    ConfirmTutorial();
    // The advertisement must be loaded before the gate is reached; otherwise the gate would go on
    // without a screen and there would be nothing for Return to close.
    ASSERT_TRUE(Play([&] { return log->Contains("전면 광고 로드 성공"); }, 60));
    Script(InputScript().Press(KeyCode::P, 0).Press(KeyCode::M, 0.5));  // "메인 메뉴"
    ASSERT_TRUE(Play([] { return AdService::screensOpen() == 1; }, 60)) << "the interstitial";
    EXPECT_TRUE(PausePanel()->blocksRaycasts) << "shown over the open pause menu";
    ASSERT_EQ(GateCalls(), 1);

    PressKey(KeyCode::Return);
    ASSERT_TRUE(Play([] { return AdService::screensOpen() == 0; }, 5));
    // Had Return also reached the resume button beneath, the gate would have been passed a second
    // time and the count would be 2.
    EXPECT_EQ(GateCalls(), 1) << "\"계속하기\" under the advertisement was not pressed";
    ASSERT_TRUE(Play([] { return SceneManager::GetActiveScene().name == "MainMenu"; }, 10))
        << "the main-menu continuation ran";
}

TEST_F(DesktopRoutingTest, ReturnOnTheConsentFormClosesOnlyTheFormAndASecondOneStarts) {
    ConsentInformation::settings.outcome = ConsentOutcome::Required;
    ConsentInformation::settings.drawPanels = true;
    LoadScene("MainMenu");
    ASSERT_TRUE(Play([] { return ConsentInformation::screensOpen() == 1; }, 60)) << "the form";
    PressKey(KeyCode::Return);
    ASSERT_TRUE(Play([] { return ConsentInformation::screensOpen() == 0; }, 5));
    // Long enough for a start set off by the first Return to show itself; checking right after the
    // form closes could miss it.
    Play([] { return false; }, 200);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
    EXPECT_FALSE(GameObject::Find("BlackOverlay")) << "the menu is seen, not started";

    PressKey(KeyCode::Return);  // "시작하기"
    // Shows that Return does start the game once the form is gone, so the quiet 200 frames above
    // were not due to a dead key.
    ASSERT_TRUE(Play([] { return SceneManager::GetActiveScene().name == "GameScene"; }, 300));
}

// A stand-in's screen brought up headless, where it is not drawn: what lies beneath it gets
// none of the keys and clicks, exactly as in the window.
class StandInScreenRoutingTest;
// One row of the table below. The members that act on a test are plain function pointers taking
// the fixture, so that a row can be built before any test object exists.
struct ScreenOverScene {
    // Also becomes the last part of the test's name, so it must be unique in the table and hold
    // only characters that GoogleTest allows there.
    const char* name;
    void (*bringUp)(StandInScreenRoutingTest&);
    // Played one frame apart while the screen is up: keys, and captions of buttons beneath, each
    // clicked at its centre. The last may close the screen through its own key.
    std::vector<std::variant<KeyCode, const char*>> presses;
    // What must still hold beneath, checked after the presses and again once the screen is gone.
    void (*expectUntouched)(StandInScreenRoutingTest&);
    // The count of the service that owns this screen: advertisements and consent forms are counted
    // apart, and the wrong one would stay at 0.
    size_t (*screensOpen)();
};

// The scenario functions are static, so that their addresses fit the table's function pointers,
// and public, so that the table outside the class can name them. They return void because ASSERT
// macros need that; KeysAndClicksUnderTheScreenReachNothingBeneath checks for their failures.
class StandInScreenRoutingTest : public DesktopRoutingTest,
                                 public ::testing::WithParamInterface<ScreenOverScene> {
public:
    static void InterstitialOverTheCorridor(StandInScreenRoutingTest& t) {
        t.LoadGameScene();
        t.ConfirmTutorial();
        ASSERT_TRUE(t.Play([&] { return t.log->Contains("전면 광고 로드 성공"); }, 60));
        t.StandAtTheEndDoor();
        // Pause, then resume through the gate, which shows the interstitial.
        t.PressKey(KeyCode::P);
        // The menu has to be usable before Return is queued, or the key would come too early to
        // press resume.
        ASSERT_TRUE(t.Play(
            [] { return game::PauseMenu::Instance()->resumeButton->IsInteractableNow(); }, 60));
        t.PressKey(KeyCode::Return);
        ASSERT_TRUE(t.Play([] { return AdService::screensOpen() == 1; }, 10));
        // The door stays the prompt's target beneath, hidden while the screen is up.
        ASSERT_TRUE(t.Prompt()->interactable) << "the door's prompt is beneath";
        t.Step();
        // Two groups are told apart here: the prompt's own stays interactable, so the door is
        // still its target, while the canvas around it goes to alpha 0. Were the prompt not armed,
        // E would have nothing to set off and the case would prove nothing.
        EXPECT_EQ(GameObject::Find("PromptCanvas")->GetComponent<CanvasGroup>()->alpha, 0)
            << "and not drawn";
    }
    static void NothingMovedInTheCorridor(StandInScreenRoutingTest& t) {
        EXPECT_EQ(t.gm->GetCurrentFloor(), -1) << "no verdict at the end door";
        EXPECT_EQ(t.gm->floorNumberText->text, "B1");
        // Resuming closed the menu, so an active panel would mean that P or the "II" button had
        // got through and paused again.
        EXPECT_FALSE(t.PausePanel()->gameObject()->activeSelf()) << "the pause menu stayed shut";
    }

    static void RewardedAdvertisementOverTheMenu(StandInScreenRoutingTest& t) {
        t.LoadScene("MainMenu");
        // Waits for the consent step to finish, so that the offer is opened on a menu with no
        // consent form in the way.
        ASSERT_TRUE(t.Play([] { return game::AdMobManager::Instance()->IsCMPProcessed(); }, 600));
        t.Click("광고 보고 코인 받기");
        ASSERT_TRUE(t.Play([&] { return t.Reward()->statusText->text == "광고 준비 완료!"; }, 60));
        t.PressKey(KeyCode::Return);  // "광고 보기"
        ASSERT_TRUE(t.Play([] { return AdService::screensOpen() == 1; }, 10));
    }
    static void ConsentFormOverTheMenu(StandInScreenRoutingTest& t) {
        // Set before the load, because the form comes up while the menu starts, without input.
        ConsentInformation::settings.outcome = ConsentOutcome::Required;
        t.LoadScene("MainMenu");
        ASSERT_TRUE(t.Play([] { return ConsentInformation::screensOpen() == 1; }, 60));
    }
    static void PrivacyOptionsFormOverTheMenu(StandInScreenRoutingTest& t) {
        t.LoadScene("MainMenu");
        // Consent is left at the fixture's setting here. Waiting for a ready interstitial lets the
        // start-up run through first, so the form counted below is the one opened by the click.
        ASSERT_TRUE(t.Play(
            [] { return game::SimpleAdMobManager::Instance()->IsInterstitialReady(); }, 600));
        t.Click("개인정보 설정");
        ASSERT_TRUE(t.Play([] { return ConsentInformation::screensOpen() == 1; }, 60));
    }
    static void NothingMovedOnTheMenu(StandInScreenRoutingTest& t) {
        t.Play([] { return false; }, 2);
        // An ASSERT, since Reward() below uses the result of a lookup by name without a null check
        // and needs the menu scene to be the active one.
        ASSERT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
        EXPECT_FALSE(GameObject::Find("BlackOverlay")) << "\"시작하기\" was not pressed";
        EXPECT_FALSE(t.Reward()->rewardOfferPanel->activeSelf()) << "no offer was opened";
    }

protected:
    // A button of the scene (not of the stand-in's screen), by its caption.
    static Button* SceneButton(const std::string& caption) {
        for (Button* b : FindObjectsOfType<Button>())
            if (b->caption() && b->caption()->text == caption &&
                b->transform()->root()->gameObject()->name() != "ServiceScreen")
                return b;
        return nullptr;
    }
    void Click(const std::string& caption) {
        Button* button = SceneButton(caption);
        ASSERT_NE(button, nullptr) << caption;
        // The centre is worked out at the time of the click, from where the button is then; the
        // single frame played next delivers it.
        Script(InputScript().Click(ScreenCentre(*button), 0));
        Play([] { return false; }, 1);
    }
    game::AdMobRewardSystem* Reward() {
        return GameObject::Find("AdMobRewardSystem")->GetComponent<game::AdMobRewardSystem>();
    }
};

TEST_P(StandInScreenRoutingTest, KeysAndClicksUnderTheScreenReachNothingBeneath) {
    const ScreenOverScene& c = GetParam();
    c.bringUp(*this);
    // A failed ASSERT in bringUp returns only from that function. Without this check the presses
    // would go to a scene that was never set up.
    if (HasFatalFailure()) return;
    for (const auto& press : c.presses) {
        // Checked before a press and not after it, so the last one may close the screen. It also
        // shows that no earlier press did: in the rewarded case, Escape must leave the screen up
        // for the Return that follows.
        ASSERT_EQ(c.screensOpen(), 1u) << "the screen is up for every press";
        if (const KeyCode* key = std::get_if<KeyCode>(&press)) {
            PressKey(*key);
            Play([] { return false; }, 1);
        } else {
            Click(std::get<const char*>(press));
        }
    }
    c.expectUntouched(*this);
    // Where the last press closes the screen this ends quickly. The interstitial's row has no
    // closing key, so its screen must go away without input within 300 frames.
    ASSERT_TRUE(Play([&] { return c.screensOpen() == 0; }, 300));
    Play([] { return false; }, 30);
    // Checked again 30 frames later, because a press held back while the screen was up could still
    // take effect once it is gone.
    c.expectUntouched(*this);
}

using Routing = StandInScreenRoutingTest;
// A key that closes the screen has to stand last in its row, or the presses after it would find no
// screen. The other entries are ones that would act on the scene beneath: in the corridor, E gives
// a verdict at the door and P pauses; on the menu, the captions name its own buttons.
INSTANTIATE_TEST_SUITE_P(
    Screens, StandInScreenRoutingTest,
    ::testing::Values(ScreenOverScene{"InterstitialOverTheCorridor",
                                      Routing::InterstitialOverTheCorridor,
                                      {KeyCode::E, KeyCode::P, "II"},
                                      Routing::NothingMovedInTheCorridor,
                                      AdService::screensOpen},
                      ScreenOverScene{"RewardedAdvertisementOverTheMenu",
                                      Routing::RewardedAdvertisementOverTheMenu,
                                      {"시작하기", "광고 보고 코인 받기", "개인정보 설정",
                                       KeyCode::Escape, KeyCode::Return},
                                      Routing::NothingMovedOnTheMenu,
                                      AdService::screensOpen},
                      ScreenOverScene{"ConsentFormOverTheMenu",
                                      Routing::ConsentFormOverTheMenu,
                                      {"시작하기", "광고 보고 코인 받기", KeyCode::Return},
                                      Routing::NothingMovedOnTheMenu,
                                      ConsentInformation::screensOpen},
                      ScreenOverScene{"PrivacyOptionsFormOverTheMenu",
                                      Routing::PrivacyOptionsFormOverTheMenu,
                                      {"시작하기", "광고 보고 코인 받기", KeyCode::Return},
                                      Routing::NothingMovedOnTheMenu,
                                      ConsentInformation::screensOpen}),
    [](const ::testing::TestParamInfo<ScreenOverScene>& p) { return p.param.name; });

}  // namespace
