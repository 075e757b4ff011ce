// The real "GameScene", played through the scripted input: the cabinet's drawer, the note and the
// picture on a normal and an anomaly floor (their pop-up drawn offscreen), and the two hooks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "OffscreenEnvironment.h"
#include "Resource/Scripts/System/Interactable/Drawer.h"
#include "Resource/Scripts/System/Interactable/ImageInteractable.h"
#include "Resource/Scripts/System/Interactable/TextInteractable.h"
#include "Resource/Scripts/System/Interactable/Wardrobe.h"
#include "Resource/Scripts/System/InteractionManager.h"
#include "Resource/Scripts/System/PopupUI.h"
#include "Resource/Scripts/UI/TutorialUI.h"
#include "e2e/FixtureCorridor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "scenes/Corridor.h"
#include "scenes/Furniture.h"
#include "scenes/Scenes.h"

using namespace engine;
namespace furniture = scenes::furniture;

namespace {

[[maybe_unused]] auto* const gEnvironment = OffscreenEnvironment::Add(1280, 720);

class FurnitureSceneTest : public E2eFixture {
protected:
    void TearDown() override {
        if (gRenderer) gRenderer->Detach();
    }
    void LoadGameScene(uint32_t seed) {
        Random::InitState(seed);
        LoadRealGameScene();
        ConfirmTutorial();
    }
    // Walks straight along the corridor (facing down it) until the player passes z.
    void WalkTo(float z) {
        const bool ahead = z > player->position().z;
        Script(InputScript().Hold("Vertical", ahead ? 1.0f : -1.0f, 0));
        ASSERT_TRUE(Play([&] { return ahead == (player->position().z >= z); }, 60 * 15))
            << "never reached z " << z;
        Script(InputScript().Hold("Vertical", 0, 0));
        Play([] { return false; }, 2);
    }
    // Turns on the spot until the camera looks along the given direction.
    void TurnUntilFacing(Vector3 direction, float mouseX) {
        Script(InputScript().Hold("Mouse X", mouseX, 0));
        ASSERT_TRUE(Play([&] { return Vector3::Dot(View()->forward(), direction) > 0.99f; }, 300));
        Script(InputScript().Hold("Mouse X", 0, 0));
        Play([] { return false; }, 1);
    }
    // Sidesteps for the given seconds (right for a positive direction), then stands.
    void Sidestep(float direction, double seconds) {
        Script(InputScript().Hold("Horizontal", direction, 0).Hold("Horizontal", 0, seconds));
        Play([] { return false; }, static_cast<int>(seconds * 60) + 2);
    }
    static Transform* View() { return Camera::main()->transform(); }
    static std::string Caption() {
        return game::InteractionManager::Instance()->interactButton->caption()->text;
    }
    // Waits for the prompt to offer label, then presses E.
    void UsePrompt(const std::string& label) {
        auto button = game::InteractionManager::Instance()->interactButton;
        ASSERT_TRUE(Play([&] { return Caption() == label && button->IsInteractableNow(); }, 90))
            << "the prompt shows \"" << Caption() << "\"";
        Script(InputScript().Press(KeyCode::E, 0));
        Play([] { return false; }, 1);
    }
    static CanvasGroup* PopupGroup() { return game::PopupUI::Instance()->canvasGroup.Get(); }
    void WaitPopupOpen() {
        ASSERT_TRUE(
            Play([] { return PopupGroup()->alpha == 1 && PopupGroup()->interactable; }, 60));
    }
    void ClosePopup() {
        Script(InputScript().Press(KeyCode::Escape, 0));
        ASSERT_TRUE(Play([] { return PopupGroup()->alpha == 0; }, 60));
    }
    // The pop-up's middle, drawn offscreen: RGB of every pixel of the centre 400 x 300.
    std::vector<uint8_t> PopupFrame() {
        EXPECT_TRUE(gRenderer && gRenderer->ok());
        if (!gRenderer || !gRenderer->ok()) return {};
        gRenderer->renderEveryFrame = false;
        gRenderer->Attach(driver.engine());
        gRenderer->RenderNextFrame();
        Step();
        gRenderer->Detach();
        std::vector<uint8_t> all = gRenderer->ReadPixels(), middle;
        for (int y = 210; y < 510; ++y)
            for (int x = 440; x < 840; ++x)
                for (int c = 0; c < 3; ++c) middle.push_back(all[(y * 1280 + x) * 4 + c]);
        return middle;
    }
    static double MeanDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        if (a.size() != b.size() || a.empty()) return 0;
        double sum = 0;
        for (size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
        return sum / a.size();
    }
    // Judges floors right at the end door until one carries an anomaly (floor 0 with this seed).
    void ReachAnAnomalyFloor() {
        for (int round = 0; round < 8 && !(gm->GetCurrentFloor() >= 0 && gm->HasAnomaly());
             ++round) {
            WalkTo(scenes::corridor::kEndZ - 1.2f);
            UsePrompt("이상 없음");
            RunToNextRound();
        }
        ASSERT_TRUE(gm->HasAnomaly());
    }
};

TEST_F(FurnitureSceneTest, CabinetDrawerOpensThroughThePromptAndShowsWhatLiesInIt) {
    LoadGameScene(1);
    auto* drawer = GameObject::Find("CabinetDrawerNear")->GetComponent<game::Drawer>();
    ASSERT_EQ(drawer->contentsOnOpen.size(), 1u);
    GameObject* key = drawer->contentsOnOpen[0].Get();
    EXPECT_FALSE(key->activeSelf());

    WalkTo(furniture::kCabinetZ - furniture::kDrawerSpacing / 2);
    UsePrompt("서랍 열기");
    ASSERT_TRUE(Play([&] { return key->activeSelf(); }, 60)) << "the key appears";
    EXPECT_TRUE(drawer->IsOpen());
    ASSERT_TRUE(Play([] { return Caption() == "서랍 닫기"; }, 60));
}

// Where the scene chooses the prompt's texts, they are Korean like the rest: the two judgement
// doors and the wardrobe, closed and open.
TEST_F(FurnitureSceneTest, PromptShowsTheScenesKoreanCaptions) {
    LoadGameScene(1);
    struct Stop {
        const char* what;
        float z;
        float sidestep;  // seconds to the right once there, toward the right wall's furniture
        const char* label;
        const char* description;
        bool pressE;  // then, and the next stop stands where this one did
    };
    const Stop stops[] = {
        {"the return door", scenes::corridor::kStartZ + 1.5f, 0, "이상 있음", "이상한 것 같다...",
         false},
        {"the wardrobe, closed", furniture::kWardrobeZ, 0.3f, "옷장 열기", "", true},
        {"the wardrobe, open", furniture::kWardrobeZ, 0, "옷장 닫기", "", false},
        {"the end door", scenes::corridor::kEndZ - 1.2f, 0, "이상 없음", "정상인 것 같다", false},
    };
    auto* desc = game::InteractionManager::Instance()->interactDesc.Get();
    bool stayed = false;
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.what);
        if (!stayed) {
            WalkTo(stop.z);
            if (stop.sidestep > 0) Sidestep(1, stop.sidestep);
        }
        auto button = game::InteractionManager::Instance()->interactButton;
        EXPECT_TRUE(
            Play([&] { return Caption() == stop.label && button->IsInteractableNow(); }, 90))
            << "the prompt shows \"" << Caption() << "\"";
        EXPECT_EQ(desc->text, stop.description);
        if (stop.pressE) {
            UsePrompt(stop.label);
            Play([] { return false; }, 60);  // the move ends
        }
        stayed = stop.pressE;
    }
}

// Walks along either wall past the wardrobe, closed and open, both ways: from beyond the cabinet
// to short of the note's table, the stretch where nothing else stands against the walls. Each
// walk starts from the middle of the corridor with a sidestep into the wall, then holds only
// "Vertical", and must gain ground every second.
TEST_F(FurnitureSceneTest, WalksAlongEitherWallPastTheWardrobeAreNeverHeldInPlace) {
    LoadGameScene(1);
    auto* wardrobe = GameObject::Find("Wardrobe")->GetComponent<game::Wardrobe>();
    const float nearEnd = furniture::kCabinetZ + 1.0f, farEnd = furniture::kNoteZ - 0.8f;
    struct Walk {
        const char* what;
        bool open;
        float wall;  // -1 left, 1 right
        bool ahead;  // toward the end door
    };
    const Walk walks[] = {
        {"closed, right wall, ahead", false, 1, true},
        {"closed, right wall, back", false, 1, false},
        {"closed, left wall, ahead", false, -1, true},
        {"closed, left wall, back", false, -1, false},
        {"open, right wall, ahead", true, 1, true},
        {"open, right wall, back", true, 1, false},
        {"open, left wall, ahead", true, -1, true},
        {"open, left wall, back", true, -1, false},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.what);
        if (walk.open && !wardrobe->IsOpen()) {
            WalkTo(furniture::kWardrobeZ);
            Sidestep(1, 0.3);
            UsePrompt("옷장 열기");
            ASSERT_TRUE(Play([&] { return wardrobe->IsOpen(); }, 60));
            Sidestep(-1, 0.3);
        }
        const float from = walk.ahead ? nearEnd : farEnd, to = walk.ahead ? farEnd : nearEnd;
        WalkTo(from);
        Sidestep(walk.wall, 0.6);
        ASSERT_GT(std::abs(player->position().x), 1.1f) << "against the wall";
        Script(InputScript().Hold("Vertical", walk.ahead ? 1.0f : -1.0f, 0));
        const float direction = walk.ahead ? 1.0f : -1.0f;
        for (int second = 0; direction * (to - player->position().z) > 0; ++second) {
            const float z = player->position().z;
            Play([] { return false; }, 60);
            if (direction * (player->position().z - z) < std::min(2.0f, std::abs(to - z))) {
                ADD_FAILURE() << "held at z " << player->position().z << ", x "
                              << player->position().x << " in second " << second;
                break;
            }
        }
        Script(InputScript());
        Sidestep(-walk.wall, 0.35);  // back to the middle
    }
}

TEST_F(FurnitureSceneTest, NoteAndPictureShowTheirNormalAndAnomalousVariants) {
    LoadGameScene(7);
    auto* note = GameObject::Find("Note")->GetComponent<game::TextInteractable>();
    auto* picture = GameObject::Find("Picture")->GetComponent<game::ImageInteractable>();
    game::PopupUI* popup = game::PopupUI::Instance().Get();

    // The tutorial floor carries no anomaly.
    WalkTo(furniture::kNoteZ);
    UsePrompt("Examine");
    WaitPopupOpen();
    EXPECT_EQ(popup->contentText->text, note->normalText);
    const auto normalNote = PopupFrame();
    ClosePopup();
    WalkTo(furniture::kPictureZ);
    UsePrompt("Examine");
    WaitPopupOpen();
    EXPECT_EQ(popup->contentImage->sprite, picture->normalImage);
    const auto normalPicture = PopupFrame();
    ClosePopup();

    ReachAnAnomalyFloor();
    WalkTo(furniture::kNoteZ);
    UsePrompt("Examine");
    WaitPopupOpen();
    EXPECT_NE(popup->contentText->text, note->normalText);
    EXPECT_EQ(popup->contentText->color, note->anomalyColor);
    const auto anomalousNote = PopupFrame();
    ClosePopup();
    WalkTo(furniture::kPictureZ);
    UsePrompt("Examine");
    WaitPopupOpen();
    EXPECT_EQ(popup->contentImage->sprite, picture->anomalyImages[0]);
    EXPECT_EQ(popup->contentImage->transform()->localScale(), Vector3(1, -1, 1));
    const auto anomalousPicture = PopupFrame();

    EXPECT_GT(MeanDifference(normalNote, anomalousNote), 2.0) << "the note's text and colour";
    EXPECT_GT(MeanDifference(normalPicture, anomalousPicture), 20.0) << "grey and upside down";
}

TEST_F(FurnitureSceneTest, LampSwitchesWithTheZoneAndNoticeChangesWhileLookedAt) {
    LoadGameScene(1);
    auto* lamp = GameObject::Find("LampLight")->GetComponent<Light>();
    auto* notice = GameObject::Find("NoticeText")->GetComponent<TextMesh>();
    EXPECT_FALSE(lamp->enabled());

    WalkTo(furniture::kLampZoneStartZ + 0.5f);
    EXPECT_TRUE(lamp->enabled()) << "on as the player walks in";
    WalkTo(furniture::kLampZoneStartZ - 1.0f);
    EXPECT_FALSE(lamp->enabled()) << "off as he walks out";

    WalkTo(furniture::kNoticeZ);
    EXPECT_TRUE(lamp->enabled());
    EXPECT_EQ(notice->text, furniture::kNoticeText);
    TurnUntilFacing({-1, 0, 0}, -1);  // the notice on the left wall
    EXPECT_EQ(notice->text, furniture::kNoticeWatchedText);
    TurnUntilFacing({0, 0, 1}, 1);
    EXPECT_EQ(notice->text, furniture::kNoticeText);
}

}  // namespace
