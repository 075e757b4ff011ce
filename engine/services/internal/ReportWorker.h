#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/services/ReportClock.h"

namespace engine {

// The thread a service stand-in reports from. Reports run in the order they were handed in,
// each once its latency has passed; the destructor drops what is still waiting and joins.
// On the frame clock a report runs only while the main loop waits in RunDueOnFrame, so what it
// posts reaches the main-loop queue in the same frame on every machine.
class ReportWorker {
public:
    ReportWorker();
    ~ReportWorker();
    ReportWorker(const ReportWorker&) = delete;
    ReportWorker& operator=(const ReportWorker&) = delete;

    // From the main loop (or from a report the worker runs).
    void Deliver(ReportClock clock, std::chrono::milliseconds latency,
                 std::function<void()> report);
    // Main loop, once per frame before its queue runs: runs every frame-clock report due by
    // frameTime (seconds on the engine's real-time clock) and returns once they have run.
    void RunDueOnFrame(double frameTime);
    // Nothing it would run without a further frame: no report running, none due in real time.
    bool idle() const;
    // Some report handed in has not run yet.
    bool pending() const;
    // Reports handed in so far.
    uint64_t reportCount() const;

private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        ReportClock clock;
        Clock::time_point due;  // real time
        double frameDue;        // frame clock
        std::function<void()> report;
    };
    void Run();
    // The front job may run now; with the lock held.
    bool FrontRunnable() const;
    bool FrontReleased() const;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable ranDue_;
    std::deque<Job> jobs_;
    Clock::time_point lastDue_{};
    double lastFrameDue_ = 0;
    double frameNow_;         // the frame clock at the last RunDueOnFrame
    bool releasing_ = false;  // the main loop waits in RunDueOnFrame
    uint64_t reportCount_ = 0;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace engine
