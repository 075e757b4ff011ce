#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Assert.h"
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
    slot.running = false;
    slot.stopped = false;
    slot.awaited = false;
    ++owner->liveRoutines_;
    frame.promise().scheduler = this;
    frame.promise().slot = index;
    RoutineHandle handle(this, index, slot.generation);
    order_.push_back({index, slot.generation});
    Resume(index);
    return handle;
}

void RoutineScheduler::Resume(uint32_t index) {
    Routine::Handle frame = slots_[index].frame;
    slots_[index].running = true;
    frame.promise().wait = RoutineWait::None;
    frame.resume();
    // slots_ may have grown while the step ran.
    Slot& slot = slots_[index];
    slot.running = false;
    if (frame.done()) {
        if (auto e = frame.promise().exception) {
            try {
                std::rethrow_exception(e);
            } catch (...) {
                LogCurrentException(slot.owner, "routine");
            }
        }
        bool awaited = slot.awaited;
        RoutineHandle ended(this, index, slot.generation);
        Free(index);
        if (awaited) ResumeWaitersOf(ended);
    } else if (slot.stopped) {
        Free(index);
    }
}

void RoutineScheduler::Free(uint32_t index) {
    Slot& slot = slots_[index];
    ENGINE_ASSERT(!slot.running, "a routine is freed only between its steps");
    Routine::Handle frame = slot.frame;
    slot.frame = nullptr;
    slot.inUse = false;
    slot.stopped = false;
    --slot.owner->liveRoutines_;
    slot.owner = nullptr;
    ++slot.generation;
    freeSlots_.push_back(index);
    orderDirty_ = true;
    if (frame) frame.destroy();
}

bool RoutineScheduler::IsRunning(uint32_t index, uint32_t generation) const {
    if (index >= slots_.size()) return false;
    const Slot& slot = slots_[index];
    return slot.inUse && slot.generation == generation && !slot.stopped;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return handle.scheduler_ == this && IsRunning(handle.index_, handle.generation_);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    slots_[handle.index_].stopped = true;
    collectPending_ = true;
}

void RoutineScheduler::StopAll(Behaviour* owner) {
    if (owner->liveRoutines_ == 0) return;
    for (auto& slot : slots_) {
        if (slot.inUse && slot.owner == owner && !slot.stopped) {
            slot.stopped = true;
            collectPending_ = true;
        }
    }
}

void RoutineScheduler::MarkForStop(Behaviour* owner) {
    if (owner->liveRoutines_ > 0) owner->stopMark_ = true;
}

void RoutineScheduler::StopMarked() {
    for (auto& slot : slots_) {
        if (slot.inUse && !slot.stopped && slot.owner->stopMark_) {
            slot.stopped = true;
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
    const size_t count = order_.size();
    const int64_t frame = Time::frameCount;
    for (size_t i = 0; i < count; ++i) {
        Entry e = order_[i];
        const Slot& slot = slots_[e.index];
        if (!slot.inUse || slot.generation != e.generation || slot.stopped) continue;
        const auto& p = slot.frame.promise();
        // The common wait, decided here without the general check.
        bool due = p.wait == RoutineWait::Frame ? frame > p.waitFrame : IsDue(p);
        if (due) Resume(e.index);
    }
    Collect();
}

void RoutineScheduler::Collect() {
    if (collectPending_) {
        collectPending_ = false;
        for (uint32_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].inUse && slots_[i].stopped && !slots_[i].running) Free(i);
    }
    if (!orderDirty_) return;
    orderDirty_ = false;
    std::erase_if(order_, [this](const Entry& e) {
        const Slot& s = slots_[e.index];
        return !s.inUse || s.generation != e.generation;
    });
}

size_t RoutineScheduler::runningCount() const {
    return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(),
                                             [](const Slot& s) { return s.inUse && !s.stopped; }));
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

void RoutineScheduler::ResumeWaitersOf(RoutineHandle ended) {
    for (size_t i = 0; i < order_.size(); ++i) {
        Entry e = order_[i];
        const Slot& slot = slots_[e.index];
        if (!slot.inUse || slot.generation != e.generation || slot.stopped || slot.running)
            continue;
        const auto& p = slot.frame.promise();
        if (p.wait == RoutineWait::Routine && p.targetIndex == ended.index_ &&
            p.targetGeneration == ended.generation_)
            Resume(e.index);
    }
}

}  // namespace engine
