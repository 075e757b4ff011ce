/*
 * Drives the engine frame by frame and checks scene loading, the single-instance holder, scene
 * events and the clock. The fixture starts each of its tests in scene First, whose builder makes
 * one ordinary object and one marked DontDestroyOnLoad, so a later load can be judged by which of
 * the two is still found. Loads asked of SceneManager take effect only when Step runs a frame, so
 * checks stand on both sides of it.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

class SceneTest : public EngineFixture {
protected:
    void SetUp() override {
        SceneManager::RegisterScene("First", [] {
            GameObject::Create("Scenery");
            Object::DontDestroyOnLoad(GameObject::Create("Keeper"));
        });
        SceneManager::RegisterScene("Second", [] { GameObject::Create("SecondScenery"); });
        ASSERT_TRUE(driver.LoadScene("First"));
    }
};

TEST_F(SceneTest, LoadSceneReplacesSceneAtEndOfFrameAndKeepsDontDestroyOnLoad) {
    SceneManager::LoadScene("Second");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    EXPECT_NE(GameObject::Find("Scenery"), nullptr);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
    EXPECT_EQ(GameObject::Find("Scenery"), nullptr);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_NE(GameObject::Find("SecondScenery"), nullptr);
}

TEST_F(SceneTest, AsyncLoadHeldBackStopsAtNinetyPercentUntilAllowed) {
    auto op = SceneManager::LoadSceneAsync("Second");
    ASSERT_NE(op, nullptr);
    // Cleared before any frame runs; otherwise the load could activate within the five steps below
    // and the stop at 0.9 would go unseen.
    op->allowSceneActivation = false;
    Step(5);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    op->allowSceneActivation = true;
    // Setting the flag swaps nothing by itself; the switch waits for the next frame.
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
}

TEST_F(SceneTest, UnknownSceneIsAnErrorAndChangesNothing) {
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_FALSE(driver.LoadScene("Nowhere"));
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    const std::string line = "Scene 'Nowhere' couldn't be loaded because it is not registered.";
    // The queued, the asynchronous and the direct attempt each log the same line, hence three
    // copies.
    EXPECT_EQ(log->Messages(LogLevel::Error), (std::vector<std::string>{line, line, line}));
}

struct Manager : Behaviour {};

TEST_F(SceneTest, SingleInstanceOutlivesASceneLoadAndCountsAbsentOnceDestroyed) {
    EXPECT_FALSE(SingleInstance<Manager>::Get().IsSet());
    GameObject* holder = GameObject::Create("Manager");
    Object::DontDestroyOnLoad(holder);
    SingleInstance<Manager>::Keep(holder->AddComponent<Manager>());

    SceneManager::LoadScene("Second");
    Step();
    EXPECT_TRUE(SingleInstance<Manager>::Get());
    EXPECT_EQ(SingleInstance<Manager>::Get()->gameObject(), holder);

    Object::Destroy(holder);
    // IsSet tells that an instance was kept, the truth value whether it still lives, so the two
    // part after Destroy.
    EXPECT_TRUE(SingleInstance<Manager>::Get().IsSet());
    EXPECT_FALSE(SingleInstance<Manager>::Get());
}

TEST(SingleInstanceTest, ANewEngineStartsWithoutOne) {
    {
        // The scope ends the first engine before the checks, which must find no trace of its
        // instance.
        HeadlessDriver first;
        SingleInstance<Manager>::Keep(GameObject::Create("Manager")->AddComponent<Manager>());
        ASSERT_TRUE(SingleInstance<Manager>::Get());
    }
    EXPECT_FALSE(SingleInstance<Manager>::Get().IsSet());
    HeadlessDriver second;
    EXPECT_FALSE(SingleInstance<Manager>::Get().IsSet());
}

TEST(SceneEventTest, InvokesBoundThenRuntimeListenersAndSurvivesAThrowingOne) {
    std::vector<int> calls;
    SceneEvent<int> event;
    event.AddListener([&](int v) { calls.push_back(v * 10); });
    event.Bind([&](int v) { calls.push_back(v); });
    // Stands between the two recording listeners, so the 20 from the runtime listener proves that
    // Invoke carried on past the exception.
    event.Bind([](int) { throw std::runtime_error("bad listener"); });
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{2, 20}));
    event.RemoveAllListeners();
    event.Invoke(3);
    // RemoveAllListeners drops only the runtime listener: Invoke(3) adds 3 but no 30.
    EXPECT_EQ(calls, (std::vector<int>{2, 20, 3}));
}

TEST_F(SceneTest, TimeScaleScalesDeltaButNotRealTime) {
    Time::timeScale = 0.5f;
    Step(60);
    EXPECT_NEAR(Time::time, 0.5f, 1e-4);
    EXPECT_NEAR(Time::realtimeSinceStartup, 1.0f, 1e-4);
    EXPECT_NEAR(Time::deltaTime, 1.0f / 120, 1e-6);
    driver.engine().Frame(2.0);  // a long hitch is clamped for game time only
    // The 2 s frame counts as 1/3 s before scaling, and 1/3 * 0.5 gives 1/6.
    EXPECT_NEAR(Time::deltaTime, 0.5f / 3, 1e-5);
    EXPECT_NEAR(Time::unscaledDeltaTime, 2.0f, 1e-6);
}

}  // namespace
