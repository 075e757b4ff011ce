#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "EngineFixture.h"
#include "Resource/Scripts/Admob/SimpleAdMobManager.h"
#include "Resource/Scripts/System/InteractionManager.h"
#include "Resource/Scripts/UI/TutorialUI.h"
#include "engine/ads/AdService.h"
#include "engine/consent/ConsentInformation.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/Scenes.h"

// The replaced operator new takes from malloc, so its delete frees: g++ cannot see that they pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace engine;

namespace {

class Ticker : public Behaviour {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
    void LateUpdate() override { ++ticks; }
    Routine Loop() {
        for (;;) {
            co_await NextFrame{};
            co_await WaitForSeconds{0.05f};
            co_await WaitForSecondsRealtime{0.05f};
        }
    }
};

class FrameAllocationTest : public EngineFixture {};

TEST_F(FrameAllocationTest, SteadyStateFrameAllocatesNothing) {
    LoadFixture([] {
        for (int i = 0; i < 100; ++i) GameObject::Create("Ticker")->AddComponent<Ticker>();
    });
    for (auto* t : FindObjectsOfType<Ticker>()) t->StartRoutine(t->Loop());
    Step(10);  // starts done, lists at their size
    long before = allocations.load();
    Step(120);
    EXPECT_EQ(allocations.load() - before, 0);
}

// The real corridor once its tutorial is confirmed and the ad service has its first
// interstitial: the player stands, then walks.
TEST_F(FrameAllocationTest, SteadyStateFrameOfTheGameSceneAllocatesNothing) {
    AdService::settings.latency = std::chrono::milliseconds(0);
    ConsentInformation::settings.latency = std::chrono::milliseconds(0);
    ConsentInformation::settings.storeDirectory = ::testing::TempDir() + "corridor-alloc-consent";
    scenes::RegisterScenes();
    ASSERT_TRUE(driver.LoadScene("GameScene"));
    auto confirm = [] { return game::TutorialUI::Instance()->confirmButton.Get(); };
    ASSERT_TRUE(driver.RunUntil([&] { return confirm()->IsInteractableNow(); }, 120));
    confirm()->Press();
    ASSERT_TRUE(driver.RunUntil(
        [] { return !game::TutorialUI::Instance()->canvasGroup->gameObject()->activeSelf(); },
        120));
    auto settled = [] {
        return game::SimpleAdMobManager::Instance()->IsInterstitialReady() && AdService::idle() &&
               ConsentInformation::idle();
    };
    // The stand-ins answer from their worker thread: give it real time, bounded.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!settled() && std::chrono::steady_clock::now() < deadline) Step();
    ASSERT_TRUE(settled()) << "the ad service has its first interstitial";
    auto allocationsOver = [this](int frames) {
        long before = allocations.load();
        Step(frames);
        return allocations.load() - before;
    };
    // Walks half a second from the spawn point, where nothing is in the prompt's reach.
    Input::SetBackend(std::make_unique<ScriptedInput>(
        InputScript().Hold("Vertical", 1, 0).Hold("Vertical", 0, 0.5)));
    Step(1);  // the script's own first frame
    EXPECT_EQ(allocationsOver(60), 0) << "walking and standing";
    // On to the first side door: its prompt shows, then the player stands there looking around.
    Input::SetBackend(std::make_unique<ScriptedInput>(
        InputScript().Hold("Vertical", 1, 0).Hold("Vertical", 0, 0.6).Hold("Mouse X", 0.3f, 1.5)));
    Step(120);
    ASSERT_EQ(game::InteractionManager::Instance()->interactUI->GetComponent<CanvasGroup>()->alpha,
              1.0f)
        << "the door's prompt is up";
    EXPECT_EQ(allocationsOver(60), 0) << "looking around by a door, its prompt up";
}

}  // namespace
