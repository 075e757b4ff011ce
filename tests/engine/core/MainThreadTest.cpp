/*
 * Checks that work posted from other threads waits for the next frame, then runs once on the main
 * thread, in order for each poster. Four threads queue 500 numbered tasks each, which record their
 * number when run.
 */
#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/MainThread.h"

using namespace engine;

namespace {

class MainThreadTest : public EngineFixture {};

TEST_F(MainThreadTest, PostsFromSeveralThreadsRunOnceOnMainThreadInEachThreadsOrder) {
    constexpr int kThreads = 4, kTasks = 500;
    std::map<int, std::vector<int>> seen;
    const auto mainId = std::this_thread::get_id();
    bool allOnMain = true;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            // The indices are captured by value because the tasks run after these loops have
            // ended.
            for (int i = 0; i < kTasks; ++i)
                MainThread::Post([&, t, i] {
                    allOnMain = allOnMain && std::this_thread::get_id() == mainId;
                    seen[t].push_back(i);
                });
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_TRUE(seen.empty());  // nothing runs before the frame
    Step();
    EXPECT_TRUE(allOnMain);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kTasks));
        for (int i = 0; i < kTasks; ++i) ASSERT_EQ(seen[t][i], i);
    }
    // Another frame would double the count if tasks stayed queued.
    Step();
    EXPECT_EQ(seen[0].size(), static_cast<size_t>(kTasks));
}

}  // namespace
