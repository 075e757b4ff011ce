/*
 * Plays a Drawer and a Wardrobe through opening and closing and checks their poses, their contents
 * and the text they hand to the interaction prompt. A loader builds the scene and steps one frame;
 * the test then calls Interact and steps until the move has ended. Scene pointers live in the
 * fixture and are null until a loader has filled them, so loading comes first. Frame counts carry
 * much of the meaning, because contents and prompt may change only when a move ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "PromptUnderTest.h"
#include "Resource/Scripts/System/Interactable/Drawer.h"
#include "Resource/Scripts/System/Interactable/Wardrobe.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/GameFixture.h"

using namespace engine;
using game::Drawer;
using game::Wardrobe;

namespace {

// The time one Step is counted as here: 0.4 s makes 24 frames and 0.6 s makes 36.
constexpr float kFrame = 1.0f / 60;

// Each piece of furniture stands under a parent turned a quarter about Y, so "the parent's
// axes" differ from the world's; its contents start hidden.
class FurnitureTest : public EngineFixture {
protected:
    // The build callback runs last inside LoadFixture, so it may use parent and contents. The
    // closing Step gives the new components one frame before the test acts on them.
    void Load(const std::function<void()>& build) {
        LoadFixture([&] {
            prompt = PromptUnderTest::Build();
            parent = GameObject::Create("Parent")->transform();
            // With this quarter turn the parent's Z points along the world's X, so a slide of 0.4
            // along the parent's Z raises the world x by 0.4 and leaves the world z alone.
            parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
            contents = GameObject::Create("Contents", parent);
            contents->SetActive(false);
            build();
        });
        Step();
    }
    // The start position is away from zero, so a move that overwrote the local position instead of
    // adding to it would show up in the checks.
    void LoadDrawer(float animDuration = 0.4f) {
        Load([&] {
            GameObject* go = GameObject::Create("Drawer", parent);
            go->transform()->SetLocalPosition({1, 2, 3});
            drawer = go->AddComponent<Drawer>();
            drawer->animDuration = animDuration;
            drawer->descOpened = "안에 무언가 있다";
            // A list entry destroyed before the move is skipped.
            GameObject* gone = GameObject::Create("Gone", parent);
            // The dead entry stands before the live one: a loop that stopped at it would never
            // show contents, and the tests would fail.
            drawer->contentsOnOpen = {gone, contents};
            Object::Destroy(gone);
        });
    }
    // A door that is not asked for is never assigned, neither on the wardrobe nor in the fixture,
    // whose pointer then keeps its earlier value, null on a first load.
    void LoadWardrobe(float animDuration = 0.6f, bool left = true, bool right = true) {
        Load([&] {
            GameObject* go = GameObject::Create("Wardrobe", parent);
            wardrobe = go->AddComponent<Wardrobe>();
            wardrobe->animDuration = animDuration;
            wardrobe->contentsOnOpen = {contents};
            // The doors' own poses differ, so "about the parent's Z" is not "about their own".
            if (left) {
                leftDoor = GameObject::Create("Left", go->transform())->transform();
                leftDoor->SetLocalRotation(Quaternion::Euler(30, 0, 0));
                wardrobe->leftDoor = leftDoor;
            }
            if (right) {
                rightDoor = GameObject::Create("Right", go->transform())->transform();
                rightDoor->SetLocalRotation(Quaternion::Euler(0, 40, 0));
                wardrobe->rightDoor = rightDoor;
            }
        });
    }
    // Steps until the furniture stands still; the frames it took.
    int FramesToStill(const std::function<bool()>& moving) {
        // The condition is tested before each step, so furniture already at rest gives 0. The cap
        // of 600 frames, ten seconds, keeps a move that never ends from hanging the test; the
        // checks after it then fail.
        int frames = 0;
        while (moving() && frames < 600) {
            Step();
            ++frames;
        }
        return frames;
    }

    // Matches part of the message but the exact level, so the same text logged at another level
    // does not count.
    bool Logged(std::string_view part, LogLevel level) const {
        for (const LogEntry& e : log->entries)
            if (e.level == level && e.message.find(part) != std::string::npos) return true;
        return false;
    }

    // Load refills prompt, parent and contents on each call; the pointers below them change only
    // when a test builds that piece again.
    PromptUnderTest prompt;
    Transform* parent = nullptr;
    GameObject* contents = nullptr;
    Drawer* drawer = nullptr;
    Wardrobe* wardrobe = nullptr;
    Transform* leftDoor = nullptr;
    Transform* rightDoor = nullptr;
};

TEST_F(FurnitureTest, DrawerSlidesLinearlyAlongItsParentsZAndShowsContentsOnlyOnceOpen) {
    LoadDrawer();
    const Vector3 closed{1, 2, 3};
    // Taken before the first Interact, since that call already moves the drawer by one frame.
    const Vector3 closedWorld = drawer->transform()->position();
    // The label names what the next use will do, so a closed drawer offers opening ("서랍 열기") and
    // an open one closing ("서랍 닫기").
    EXPECT_EQ(drawer->GetLabel(), "서랍 열기");
    EXPECT_EQ(drawer->GetDescription(), "");
    EXPECT_TRUE(drawer->IsInteractable());

    drawer->Interact();
    drawer->Interact();  // the same frame: ignored, the first step already runs the move
    EXPECT_FALSE(drawer->IsInteractable());
    // The first 0.4 is the distance and the second the duration: 0.4 * (1/60) / 0.4 is about
    // 0.0167 after one frame.
    EXPECT_NEAR(drawer->transform()->localPosition().z, closed.z + 0.4f * kFrame / 0.4f, 1e-4f)
        << "linear: the first frame covers its share of the way";
    Step(11);  // 12 of 24 frames: half way
    EXPECT_NEAR(drawer->transform()->localPosition().z, closed.z + 0.2f, 1e-4f);
    drawer->Interact();  // during the move: ignored
    EXPECT_FALSE(contents->activeSelf()) << "contents wait for the end of the opening";
    // The prompt has no target of its own in reach, so text here could only come from the drawer,
    // which must wait until it is fully open.
    EXPECT_EQ(prompt.caption->text, "");

    // One update inside Interact, 11 steps and these 13 make 25, one more than the 24 frames that
    // cover 0.4 s: the drawer still counts as moving for one update after its travel time is used
    // up.
    EXPECT_EQ(FramesToStill([&] { return drawer->IsAnimating(); }), 13);
    EXPECT_EQ(drawer->transform()->localPosition(), (Vector3{1, 2, 3.4f}));
    const Vector3 moved = drawer->transform()->position() - closedWorld;
    EXPECT_NEAR(moved.x, 0.4f, 1e-5f) << "the parent's Z is the world's X here";
    EXPECT_NEAR(moved.z, 0, 1e-5f);
    EXPECT_TRUE(drawer->IsOpen());
    EXPECT_TRUE(drawer->IsInteractable()) << "an open drawer is offered again";
    EXPECT_TRUE(contents->activeSelf());
    EXPECT_EQ(prompt.caption->text, "서랍 닫기");
    EXPECT_EQ(prompt.desc->text, "안에 무언가 있다");
    EXPECT_EQ(prompt.alpha(), 1);

    drawer->Interact();
    // With the update inside Interact this is 21 of 24 frames, so the drawer is still closing when
    // the contents are checked.
    Step(20);
    EXPECT_TRUE(contents->activeSelf()) << "contents stay until the closing ends";
    FramesToStill([&] { return drawer->IsAnimating(); });
    EXPECT_EQ(drawer->transform()->localPosition(), closed);
    EXPECT_FALSE(contents->activeSelf());
    EXPECT_EQ(prompt.caption->text, "서랍 열기");
    EXPECT_EQ(prompt.desc->text, "");
}

TEST_F(FurnitureTest, WardrobeTurnsItsDoorsOppositeWaysAboutTheParentsZWithEasing) {
    LoadWardrobe();
    const Quaternion leftClosed = leftDoor->localRotation();
    const Quaternion rightClosed = rightDoor->localRotation();
    EXPECT_EQ(wardrobe->GetLabel(), "Open");
    EXPECT_EQ(wardrobe->GetDescription(), "");

    wardrobe->Interact();
    // Smoothstep: the first frame turns less than a linear turn would.
    EXPECT_LT(Quaternion::Angle(leftClosed, leftDoor->localRotation()), 110.0f / 36);
    Step(10);
    EXPECT_FALSE(contents->activeSelf());
    // Again one update more than the duration: 1 + 10 + 26 = 37 for 36 frames.
    EXPECT_EQ(FramesToStill([&] { return wardrobe->IsAnimating(); }), 26) << "0.6 s in all";
    // The turn stands on the left of the product, which applies it in the parent's axes. With the
    // factors swapped it would turn about the door's own Z, and the tilted start pose makes the
    // two results differ.
    EXPECT_LT(
        Quaternion::Angle(leftDoor->localRotation(), Quaternion::Euler(0, 0, 110) * leftClosed),
        0.01f);
    EXPECT_LT(
        Quaternion::Angle(rightDoor->localRotation(), Quaternion::Euler(0, 0, -110) * rightClosed),
        0.01f);
    EXPECT_TRUE(contents->activeSelf());
    EXPECT_EQ(prompt.caption->text, "Close");
    EXPECT_EQ(wardrobe->GetLabel(), "Close");
    EXPECT_TRUE(wardrobe->IsInteractable());

    wardrobe->Interact();
    // 31 of 36 frames, so the doors are still on their way back.
    Step(30);
    EXPECT_TRUE(contents->activeSelf()) << "contents stay until the closing ends";
    FramesToStill([&] { return wardrobe->IsAnimating(); });
    EXPECT_LT(Quaternion::Angle(leftDoor->localRotation(), leftClosed), 0.01f);
    EXPECT_LT(Quaternion::Angle(rightDoor->localRotation(), rightClosed), 0.01f);
    EXPECT_FALSE(contents->activeSelf());
    EXPECT_EQ(prompt.caption->text, "Open");
}

TEST_F(FurnitureTest, WardrobeTurnsOnlyTheDoorsItHas) {
    LoadWardrobe(0.6f, /*left=*/true, /*right=*/false);
    const Quaternion leftClosed = leftDoor->localRotation();
    wardrobe->Interact();
    // One update in Interact and 40 steps pass the 37 that a full move takes, so a missing right
    // door must not hold up the end.
    Step(40);
    EXPECT_LT(
        Quaternion::Angle(leftDoor->localRotation(), Quaternion::Euler(0, 0, 110) * leftClosed),
        0.01f);
    EXPECT_TRUE(wardrobe->IsOpen());
}

TEST_F(FurnitureTest, WardrobeWithoutDoorsStillTogglesAfterItsDuration) {
    LoadWardrobe(0.6f, false, false);
    wardrobe->Interact();
    // With no door to turn, the time still has to run out: 36 steps after the update in Interact,
    // the same 37 as with doors.
    EXPECT_EQ(FramesToStill([&] { return wardrobe->IsAnimating(); }), 36);
    EXPECT_TRUE(wardrobe->IsOpen());
    EXPECT_TRUE(contents->activeSelf());
    EXPECT_EQ(prompt.caption->text, "Close");
}

// animDuration <= 0: the whole move, prompt refresh included, happens inside Interact.
TEST_F(FurnitureTest, NonPositiveDurationFinishesInsideInteract) {
    // No Step separates Interact from the checks, so whatever they see was done within the call.
    // Each pass loads again and so starts with closed furniture.
    for (float duration : {0.0f, -0.5f}) {
        SCOPED_TRACE(duration);
        LoadDrawer(duration);
        drawer->Interact();
        EXPECT_FALSE(drawer->IsAnimating());
        EXPECT_TRUE(drawer->IsOpen());
        EXPECT_EQ(drawer->transform()->localPosition(), (Vector3{1, 2, 3.4f}));
        EXPECT_TRUE(contents->activeSelf());
        EXPECT_EQ(prompt.caption->text, "서랍 닫기");

        // Loading again brings a new prompt and hidden contents, so the wardrobe's checks cannot
        // pass on what the drawer left behind.
        LoadWardrobe(duration);
        const Quaternion leftClosed = leftDoor->localRotation();
        wardrobe->Interact();
        EXPECT_FALSE(wardrobe->IsAnimating());
        EXPECT_TRUE(wardrobe->IsOpen());
        EXPECT_LT(
            Quaternion::Angle(leftDoor->localRotation(), Quaternion::Euler(0, 0, 110) * leftClosed),
            0.01f);
        EXPECT_TRUE(contents->activeSelf());
        EXPECT_EQ(prompt.caption->text, "Close");
    }
}

TEST_F(FurnitureTest, WithoutPromptTheMoveStillEnds) {
    LoadDrawer(0);
    // The manager must be looked up through prompt, which LoadDrawer fills, so loading has to come
    // first. The empty log at the end shows that a missing prompt is not reported as an error.
    Object::Destroy(prompt.manager->gameObject());
    drawer->Interact();
    EXPECT_TRUE(drawer->IsOpen());
    EXPECT_TRUE(contents->activeSelf());
    EXPECT_TRUE(log->entries.empty());
}

TEST_F(FurnitureTest, DrawerWhoseTransformIsGoneIsNeverOfferedAgain) {
    Load([&] {
        GameObject* go = GameObject::Create("Drawer", parent);
        drawer = go->AddComponent<Drawer>();
        // The sliding part is a separate child here, so it can be destroyed while the Drawer
        // component itself lives on to receive Interact.
        drawer->drawerTransform = GameObject::Create("Slide", go->transform())->transform();
    });
    Object::Destroy(drawer->drawerTransform->gameObject());
    Step();
    drawer->Interact();
    EXPECT_TRUE(Logged("Drawer (Drawer)", LogLevel::Error));
    // A full second passes to show that no later frame brings the offer back or gives the prompt a
    // text.
    Step(60);
    EXPECT_FALSE(drawer->IsInteractable());
    EXPECT_EQ(prompt.caption->text, "");
}

// The round transition closes hinged doors but leaves drawers and wardrobes as they stand.
TEST_F(FurnitureTest, RoundTransitionLeavesOpenFurnitureOpen) {
    RoundScene round;
    Load([&] {
        round = RoundScene::Build(1, 0, false);
        GameObject* go = GameObject::Create("Drawer", parent);
        drawer = go->AddComponent<Drawer>();
        drawer->animDuration = 0;
        drawer->contentsOnOpen = {contents};
        wardrobe = GameObject::Create("Wardrobe", parent)->AddComponent<Wardrobe>();
        wardrobe->animDuration = 0;
    });
    Step();
    // The zero durations open both pieces within these calls, before the verdict below starts the
    // transition.
    drawer->Interact();
    wardrobe->Interact();
    round.gm->PlayerJudgedNormal();  // tutorial: on to floor 0 through the transition
    // The log line for floor 0 marks the end of the wait. This is an ASSERT because the checks
    // below would mean nothing if the transition had not got that far.
    ASSERT_TRUE(driver.RunUntil([&] { return Logged("[0층]", LogLevel::Info); }, 120));
    EXPECT_TRUE(drawer->IsOpen());
    EXPECT_TRUE(wardrobe->IsOpen());
    // Only the drawer lists the contents in this scene, so this check speaks for the drawer alone.
    EXPECT_TRUE(contents->activeSelf());
    EXPECT_EQ(drawer->GetLabel(), "서랍 닫기");
}

}  // namespace
