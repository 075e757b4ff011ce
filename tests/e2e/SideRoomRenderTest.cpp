// "GameScene" drawn offscreen through an open side door: the room behind it is a dark hollow,
// not the wall painted over.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "Resource/Scripts/System/Interactable/Door2.h"
#include "SceneUnderTest.h"
#include "engine/app/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "scenes/Corridor.h"

namespace {

using namespace engine;
namespace corridor = scenes::corridor;

constexpr int kWidth = 1280, kHeight = 720;

class SideRoomRenderTest : public EngineFixture {
protected:
    void SetUp() override {
        renderer = std::make_unique<OffscreenRenderer>(kWidth, kHeight);
        ASSERT_TRUE(renderer->ok()) << renderer->error();
        renderer->renderEveryFrame = true;
        renderer->Attach(driver.engine());
    }
    void TearDown() override { renderer->Detach(); }

    // Where a world point lands on the screen (top-left origin) for the main camera looking
    // straight along its forward axis, with no roll or pitch.
    static Vector2 ScreenOf(Vector3 world) {
        const Camera* camera = Camera::main();
        const Transform* t = camera->transform();
        const Vector3 d = world - t->position();
        const float depth = Vector3::Dot(d, t->forward());
        const float f = (kHeight / 2.0f) / std::tan(camera->fieldOfView * 0.5f * 3.14159265f / 180);
        return {kWidth / 2.0f + Vector3::Dot(d, t->right()) / depth * f,
                kHeight / 2.0f - Vector3::Dot(d, t->up()) / depth * f};
    }
    // Mean colour of a 24 x 24 patch around a screen point, each channel 0..1.
    static Vector3 Patch(const std::vector<uint8_t>& px, Vector2 at) {
        Vector3 sum;
        int n = 0;
        for (int y = static_cast<int>(at.y) - 12; y < static_cast<int>(at.y) + 12; ++y)
            for (int x = static_cast<int>(at.x) - 12; x < static_cast<int>(at.x) + 12; ++x) {
                const uint8_t* p = &px[(static_cast<size_t>(y) * kWidth + x) * 4];
                sum += Vector3{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
                ++n;
            }
        return sum / static_cast<float>(n);
    }
    static float Luma(Vector3 c) { return 0.2126f * c.x + 0.7152f * c.y + 0.0722f * c.z; }

    std::unique_ptr<OffscreenRenderer> renderer;
};

TEST_F(SideRoomRenderTest, AnOpenSideDoorShowsADarkRoomBesideTheLitWall) {
    rendertest::RegisterSceneUnderTest();
    ASSERT_TRUE(driver.LoadScene(rendertest::kSceneUnderTest));
    rendertest::PrepareSceneUnderTest(driver);

    for (const corridor::SideDoorPlace& place : corridor::kSideDoors) {
        auto* door = GameObject::Find(place.name)->GetComponent<game::Door2>();
        ASSERT_NE(door, nullptr) << place.name;
        door->Interact();
        ASSERT_TRUE(driver.RunUntil([&] { return door->IsOpen(); }, 240)) << place.name;

        // Across the corridor from the doorway, looking straight at it.
        const float side = place.leftWall ? -1.0f : 1.0f;
        Transform* player = GameObject::FindWithTag("Player")->transform();
        player->SetPosition({-side * 1.0f, 1.0f, place.z});
        player->SetRotation(Quaternion::Euler(0, side * 90, 0));
        Step(2);
        const std::vector<uint8_t> frame = renderer->ReadPixels();

        const float wallX = side * corridor::kWidth / 2;
        const Vector3 doorway = Patch(frame, ScreenOf({wallX, 1.2f, place.z + 0.15f}));
        const Vector3 wall =
            Patch(frame, ScreenOf({wallX, 1.2f, place.z + corridor::kDoorwayWidth}));
        EXPECT_LT(Luma(doorway), Luma(wall) * 0.5f) << place.name << ": darker inside";
        EXPECT_GT((wall - doorway).magnitude(), 0.1f) << place.name << ": not the wall's colour";
    }
}

}  // namespace
