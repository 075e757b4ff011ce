#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// The thread a service stand-in reports from. Reports run in the order they were handed in,
// each once its latency has passed; the destructor drops what is still waiting and joins.
class ReportWorker {
public:
    ReportWorker();
    ~ReportWorker();
    ReportWorker(const ReportWorker&) = delete;
    ReportWorker& operator=(const ReportWorker&) = delete;

    void Deliver(std::chrono::milliseconds latency, std::function<void()> report);
    // Nothing waiting and nothing running.
    bool idle() const;
    // Reports handed in so far.
    uint64_t reportCount() const;

private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        Clock::time_point due;
        std::function<void()> report;
    };
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    Clock::time_point lastDue_{};
    uint64_t reportCount_ = 0;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace engine
