#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Behaviour.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Sums of fixed frame times land a hair short of round durations.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& slot : slots_)
        if (slot.inUse && slot.frame) slot.frame.destroy();
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    Routine::Handle frame = routine.Release();
    if (!frame) return {};
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.frame = frame;
    slot.owner = owner;
    slot.inUse = true;
    slot.awaited = false;
    ++owner->liveRoutines_;
    auto& p = frame.promise();
    p.scheduler = this;
    p.slot = index;
    p.generation = slot.generation;
    p.order = nextOrder_++;
    RoutineHandle handle(this, index, slot.generation);
    Resume(frame);
    return handle;
}

void RoutineScheduler::Resume(Routine::Handle frame) {
    auto& p = frame.promise();
    p.running = true;
    p.wait = RoutineWait::None;
    ++p.resumes;
    frame.resume();
    p.running = false;
    if (frame.done()) {
        const uint32_t index = p.slot;
        if (auto e = p.exception) {
            try {
                std::rethrow_exception(e);
            } catch (...) {
                LogCurrentException(slots_[index].owner, "routine");
            }
        }
        const bool awaited = slots_[index].awaited;
        const uint32_t generation = p.generation;
        Free(index);
        if (awaited) ResumeWaitersOf(index, generation);
    } else if (p.stopped) {
        Free(p.slot);
    } else {
        Enqueue(frame);
    }
}

void RoutineScheduler::Enqueue(Routine::Handle frame) {
    const auto& p = frame.promise();
    if (p.wait == RoutineWait::None) return;  // suspended on something that never resumes it
    Waiting w{frame, p.order, p.resumes, p.slot, p.generation};
    (p.wait == RoutineWait::Frame ? nextFrame_ : timed_).push_back(w);
}

void RoutineScheduler::Free(uint32_t index) {
    Slot& slot = slots_[index];
    Routine::Handle frame = slot.frame;
    assert(!frame || !frame.promise().running);
    slot.frame = nullptr;
    slot.inUse = false;
    --slot.owner->liveRoutines_;
    slot.owner = nullptr;
    ++slot.generation;
    freeSlots_.push_back(index);
    freedSinceCheck_ = true;
    if (frame) frame.destroy();
}

bool RoutineScheduler::Holds(const Waiting& w) const {
    const Slot& slot = slots_[w.index];
    return slot.inUse && slot.generation == w.generation;
}

bool RoutineScheduler::IsRunning(uint32_t index, uint32_t generation) const {
    if (index >= slots_.size()) return false;
    const Slot& slot = slots_[index];
    return slot.inUse && slot.generation == generation && !slot.frame.promise().stopped;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return handle.scheduler_ == this && IsRunning(handle.index_, handle.generation_);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    slots_[handle.index_].frame.promise().stopped = true;
    collectPending_ = true;
}

void RoutineScheduler::StopAll(Behaviour* owner) {
    if (owner->liveRoutines_ == 0) return;
    for (auto& slot : slots_) {
        if (slot.inUse && slot.owner == owner && !slot.frame.promise().stopped) {
            slot.frame.promise().stopped = true;
            collectPending_ = true;
        }
    }
}

void RoutineScheduler::MarkForStop(Behaviour* owner) {
    if (owner->liveRoutines_ > 0) owner->stopMark_ = true;
}

void RoutineScheduler::StopMarked() {
    for (auto& slot : slots_) {
        if (slot.inUse && slot.owner->stopMark_ && !slot.frame.promise().stopped) {
            slot.frame.promise().stopped = true;
            collectPending_ = true;
        }
    }
    for (auto& slot : slots_)
        if (slot.inUse) slot.owner->stopMark_ = false;
}

bool RoutineScheduler::IsDue(const Routine::promise_type& p) const {
    switch (p.wait) {
        case RoutineWait::None:
            return false;
        case RoutineWait::Frame:
            return Time::frameCount > p.waitFrame;
        case RoutineWait::Scaled:
            return Time::frameCount > p.waitFrame &&
                   Time::timeAsDouble - p.waitStart + kTimeEpsilon >= p.waitSeconds;
        case RoutineWait::Realtime:
            return Time::frameCount > p.waitFrame &&
                   Time::realtimeSinceStartupAsDouble - p.waitStart + kTimeEpsilon >= p.waitSeconds;
        case RoutineWait::Routine:
            return !IsRunning(p.targetIndex, p.targetGeneration);
    }
    return false;
}

void RoutineScheduler::RunDue() {
    const int64_t frame = Time::frameCount;
    // The one-frame waits were queued as they suspended; this phase's suspensions queue anew.
    due_.swap(nextFrame_);
    nextFrame_.clear();
    if (freedSinceCheck_) {
        freedSinceCheck_ = false;
        std::erase_if(due_, [this](const Waiting& w) { return !Holds(w); });
        std::erase_if(timed_, [this](const Waiting& w) { return !Holds(w); });
    }
    size_t kept = 0;
    for (const Waiting& w : timed_) {
        const auto& p = w.frame.promise();
        if (p.resumes != w.resumes) continue;  // resumed since: its entry is elsewhere
        if (IsDue(p))
            due_.push_back(w);
        else
            timed_[kept++] = w;
    }
    timed_.resize(kept);
    const auto byStart = [](const Waiting& a, const Waiting& b) { return a.order < b.order; };
    if (!std::is_sorted(due_.begin(), due_.end(), byStart))
        std::sort(due_.begin(), due_.end(), byStart);

    for (const Waiting& w : due_) {
        // A step of this phase freed a frame: this one may be gone.
        if (freedSinceCheck_ && !Holds(w)) continue;
        auto& p = w.frame.promise();
        if (p.resumes != w.resumes || p.stopped) continue;
        // Queued in this frame before the phase began: it waits for the next one.
        if (p.wait == RoutineWait::Frame && p.waitFrame >= frame) {
            nextFrame_.push_back(w);
            continue;
        }
        Resume(w.frame);
    }
    due_.clear();
    Collect();
}

void RoutineScheduler::Collect() {
    if (!collectPending_) return;
    collectPending_ = false;
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        if (slot.inUse && slot.frame.promise().stopped && !slot.frame.promise().running) Free(i);
    }
}

size_t RoutineScheduler::runningCount() const {
    return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) {
        return s.inUse && !s.frame.promise().stopped;
    }));
}

bool RoutineHandle::IsRunning() const {
    return scheduler_ && scheduler_->IsRunning(*this);
}

void RoutineHandle::await_suspend(Routine::Handle waiter) const {
    auto& p = waiter.promise();
    p.wait = RoutineWait::Routine;
    p.targetIndex = index_;
    p.targetGeneration = generation_;
    scheduler_->slots_[index_].awaited = true;
}

void RoutineScheduler::ResumeWaitersOf(uint32_t index, uint32_t generation) {
    // Index loop: a resumed waiter may queue itself again.
    for (size_t i = 0; i < timed_.size(); ++i) {
        const Waiting w = timed_[i];
        if (!Holds(w)) continue;
        const auto& p = w.frame.promise();
        if (p.resumes != w.resumes || p.stopped || p.running) continue;
        if (p.wait == RoutineWait::Routine && p.targetIndex == index &&
            p.targetGeneration == generation)
            Resume(w.frame);
    }
}

}  // namespace engine
