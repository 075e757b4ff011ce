#include "engine/services/internal/ReportWorker.h"

#include <algorithm>

namespace engine {

ReportWorker::ReportWorker() : thread_([this] { Run(); }) {}

ReportWorker::~ReportWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void ReportWorker::Deliver(std::chrono::milliseconds latency, std::function<void()> report) {
    {
        std::lock_guard lock(mutex_);
        // Never earlier than the report before it, so a shorter latency cannot overtake.
        Clock::time_point due = std::max(Clock::now() + latency, lastDue_);
        lastDue_ = due;
        jobs_.push_back(Job{due, std::move(report)});
        ++reportCount_;
    }
    wake_.notify_all();
}

bool ReportWorker::idle() const {
    std::lock_guard lock(mutex_);
    return jobs_.empty() && !busy_;
}

uint64_t ReportWorker::reportCount() const {
    std::lock_guard lock(mutex_);
    return reportCount_;
}

void ReportWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        Clock::time_point due = jobs_.front().due;
        if (Clock::now() < due) {
            wake_.wait_until(lock, due, [this] { return stopping_; });
            continue;
        }
        std::function<void()> report = std::move(jobs_.front().report);
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        report();
        report = nullptr;  // its captures go before the worker counts as idle
        lock.lock();
        busy_ = false;
    }
}

}  // namespace engine
