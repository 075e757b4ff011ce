/*
 * Runs reports on one background thread in the order they were queued: Deliver appends a job and
 * wakes the thread, and Run takes the front job once its clock allows. A frame job also needs the
 * main loop to be inside RunDueOnFrame, which blocks until no released job is left at the front.
 * One mutex guards the queue and flags; Run lets go of it during a report, so a report may call
 * Deliver itself.
 */
#include "engine/services/internal/ReportWorker.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

namespace {
// The tolerance of the engine's waits, so 3 frames of 1/60 s reach 50 ms exactly.
constexpr double kFrameTolerance = 1e-6;
}  // namespace

// A worker made in the middle of a run counts its frame latencies from the current frame.
ReportWorker::ReportWorker()
    : frameNow_(Time::realtimeSinceStartupAsDouble), thread_([this] { Run(); }) {}

ReportWorker::~ReportWorker() {
    {
        // A report already running was moved out of the queue, so clearing does not touch it and
        // join waits for it to finish.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    ranDue_.notify_all();
    thread_.join();
}

void ReportWorker::Deliver(ReportClock clock, std::chrono::milliseconds latency,
                           std::function<void()> report) {
    {
        std::lock_guard lock(mutex_);
        Job job{clock, {}, 0, std::move(report)};
        // Never earlier than the report before it, so a shorter latency cannot overtake.
        if (clock == ReportClock::RealTime) {
            job.due = std::max(Clock::now() + latency, lastDue_);
            lastDue_ = job.due;
        } else {
            // With frameNow_ at 1.0, a 50 ms report is due at 1.05; a 10 ms one after it would be
            // 1.01 and is raised to 1.05.
            job.frameDue =
                std::max(frameNow_ + std::chrono::duration<double>(latency).count(), lastFrameDue_);
            lastFrameDue_ = job.frameDue;
        }
        jobs_.push_back(std::move(job));
        ++reportCount_;
    }
    wake_.notify_all();
}

void ReportWorker::RunDueOnFrame(double frameTime) {
    std::unique_lock lock(mutex_);
    frameNow_ = frameTime;
    releasing_ = true;
    wake_.notify_all();
    ranDue_.wait(lock, [this] { return stopping_ || (!busy_ && !FrontReleased()); });
    releasing_ = false;
}

bool ReportWorker::idle() const {
    std::lock_guard lock(mutex_);
    // A frame job at the front holds back real-time jobs behind it, so nothing can start before
    // the next RunDueOnFrame.
    return !busy_ && (jobs_.empty() || jobs_.front().clock == ReportClock::Frames);
}

bool ReportWorker::pending() const {
    std::lock_guard lock(mutex_);
    return busy_ || !jobs_.empty();
}

uint64_t ReportWorker::reportCount() const {
    std::lock_guard lock(mutex_);
    return reportCount_;
}

bool ReportWorker::FrontReleased() const {
    return !jobs_.empty() && jobs_.front().clock == ReportClock::Frames && releasing_ &&
           jobs_.front().frameDue <= frameNow_ + kFrameTolerance;
}

bool ReportWorker::FrontRunnable() const {
    if (jobs_.empty()) return false;
    if (jobs_.front().clock == ReportClock::Frames) return FrontReleased();
    return Clock::now() >= jobs_.front().due;
}

void ReportWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (stopping_) return;
        if (!FrontRunnable()) {
            // Only a real-time job has a moment to sleep until; otherwise a notify must come.
            // Either way the loop checks again, as a wake can be early.
            if (!jobs_.empty() && jobs_.front().clock == ReportClock::RealTime)
                wake_.wait_until(lock, jobs_.front().due);
            else
                wake_.wait(lock);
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
        ranDue_.notify_all();
    }
}

}  // namespace engine
