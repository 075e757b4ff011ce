#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/services/internal/ReportWorker.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Reports run in the order they were handed in, whatever their latencies, each on the worker's
// thread and no earlier than its latency after it was handed in.
TEST(ReportWorkerTest, DeliversInHandInOrderAndNeverBeforeTheLatency) {
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::chrono::steady_clock::time_point> ranAt(8);
    std::vector<std::chrono::steady_clock::time_point> handedInAt(8);
    const std::vector<std::chrono::milliseconds> latencies = {0ms, 6ms, 5ms, 4ms,
                                                              3ms, 2ms, 1ms, 0ms};
    const auto mainId = std::this_thread::get_id();
    bool anyOnMain = false;
    std::promise<void> allHandedIn;
    std::shared_future<void> released = allHandedIn.get_future().share();
    {
        ReportWorker worker;
        for (int i = 0; i < 8; ++i) {
            handedInAt[i] = std::chrono::steady_clock::now();
            worker.Deliver(ReportClock::RealTime, latencies[i], [&, i] {
                if (i == 0) released.wait();  // the rest queue up behind the first
                std::lock_guard lock(mutex);
                ranAt[i] = std::chrono::steady_clock::now();
                anyOnMain = anyOnMain || std::this_thread::get_id() == mainId;
                order.push_back(i);
            });
        }
        EXPECT_EQ(worker.reportCount(), 8u);
        allHandedIn.set_value();
        for (int spins = 0; spins < 5000 && !worker.idle(); ++spins)
            std::this_thread::sleep_for(1ms);
        EXPECT_TRUE(worker.idle());
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(anyOnMain);
    for (int i = 0; i < 8; ++i) EXPECT_GE(ranAt[i] - handedInAt[i], latencies[i]) << i;
}

// A worker that goes drops what is still waiting: no report runs after its owner is gone.
TEST(ReportWorkerTest, DestructionDropsWaitingReports) {
    bool ran = false;
    {
        ReportWorker worker;
        worker.Deliver(ReportClock::RealTime, 10s, [&ran] { ran = true; });
    }
    EXPECT_FALSE(ran);
}

// On the frame clock a report runs on the worker, but only inside the RunDueOnFrame of the
// first frame that reaches its latency, and that call returns once it has run: however fast
// or slow the frames come, the same reports have run after the same frame.
TEST(ReportWorkerTest, OnTheFrameClockReportsRunInsideTheFrameThatIsDue) {
    std::mutex mutex;
    std::vector<int> ran;
    const auto mainId = std::this_thread::get_id();
    bool anyOnMain = false;
    ReportWorker worker;
    auto report = [&](int i) {
        return [&, i] {
            std::lock_guard lock(mutex);
            anyOnMain = anyOnMain || std::this_thread::get_id() == mainId;
            ran.push_back(i);
        };
    };
    const double frame = 1.0 / 60;
    worker.RunDueOnFrame(0);
    worker.Deliver(ReportClock::Frames, 50ms, report(0));  // due after three frames
    worker.Deliver(ReportClock::Frames, 0ms, report(1));   // never before the one ahead of it
    EXPECT_TRUE(worker.idle()) << "frame-clock reports wait for frames, not for the worker";
    std::this_thread::sleep_for(60ms);  // wall-clock time does not count
    const std::vector<std::vector<int>> afterFrame = {{}, {}, {0, 1}};
    for (int f = 1; f <= 3; ++f) {
        worker.RunDueOnFrame(f * frame);
        std::lock_guard lock(mutex);
        EXPECT_EQ(ran, afterFrame[f - 1]) << "after frame " << f;
    }
    worker.Deliver(ReportClock::Frames, 0ms, report(2));  // due in the very next frame
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(ran.size(), 2u);
    }
    worker.RunDueOnFrame(4 * frame);
    std::lock_guard lock(mutex);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(anyOnMain);
}

}  // namespace
