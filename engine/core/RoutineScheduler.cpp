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
    slot.order = nextOrder_++;
    slot.inUse = true;
    slot.awaited = false;
    ++owner->liveRoutines_;
    frame.promise().slot = index;
    RoutineHandle handle(this, index, slot.generation);
    ++starting_;
    Resume(frame);
    --starting_;
    return handle;
}

[[gnu::always_inline]] inline void RoutineScheduler::Enqueue(Routine::Handle frame) {
    const auto& p = frame.promise();
    if (p.wait == RoutineWait::Frame) {
        // Out of turn, or a routine started inside another's first step, which suspends first.
        const bool outOfOrder = outOfTurn_ || starting_ > 1;
        if (Time::frameCount != phaseFrame_) {
            notDueYet_.push_back(frame);
            if (outOfOrder) notDueYetSorted_ = false;
            return;
        }
        if (outOfOrder) nextFrameSorted_ = false;
        // Newer than every routine the running phase has still to resume: queued after them.
        if (inPhase_ && starting_)
            startedInPhase_.push_back(frame);
        else
            nextFrame_.push_back(frame);
    } else if (p.wait != RoutineWait::None) {  // None: suspended on something that never resumes it
        timed_.push_back({frame, p.slot, slots_[p.slot].generation});
    }
}

[[gnu::always_inline]] inline void RoutineScheduler::Resume(Routine::Handle frame) {
    auto& p = frame.promise();
    p.wait = RoutineWait::Running;
    frame.resume();
    AfterStep(frame);
}

[[gnu::always_inline]] inline void RoutineScheduler::AfterStep(Routine::Handle frame) {
    auto& p = frame.promise();
    // Still Running: it ended, or suspended on something that never resumes it.
    if (p.wait == RoutineWait::Running) p.wait = RoutineWait::None;
    if (frame.done() || p.stopped)
        Finish(frame);
    else
        Enqueue(frame);
}

void RoutineScheduler::Finish(Routine::Handle frame) {
    auto& p = frame.promise();
    const uint32_t index = p.slot;
    if (!frame.done()) return Free(index);
    if (auto e = p.exception) {
        try {
            std::rethrow_exception(e);
        } catch (...) {
            LogCurrentException(slots_[index].owner, "routine");
        }
    }
    const bool awaited = slots_[index].awaited;
    const uint32_t generation = slots_[index].generation;
    Free(index);
    if (awaited) ResumeWaitersOf(index, generation);
}

void RoutineScheduler::Free(uint32_t index) {
    Slot& slot = slots_[index];
    Routine::Handle frame = slot.frame;
    ENGINE_ASSERT(!frame || frame.promise().wait != RoutineWait::Running,
                  "a routine is freed only between its steps");
    slot.frame = nullptr;
    slot.inUse = false;
    --slot.owner->liveRoutines_;
    slot.owner = nullptr;
    ++slot.generation;
    freeSlots_.push_back(index);
    if (frame) frame.destroy();
}

bool RoutineScheduler::Holds(const TimedWait& w) const {
    const Slot& slot = slots_[w.index];
    return w.frame && slot.inUse && slot.generation == w.generation;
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
        case RoutineWait::Running:
            return false;
        case RoutineWait::Frame:
            return true;  // its list is due
        case RoutineWait::Scaled:
            return Time::frameCount > p.waitFrame &&
                   Time::timeAsDouble + kTimeEpsilon >= p.waitUntil;
        case RoutineWait::Realtime:
            return Time::frameCount > p.waitFrame &&
                   Time::realtimeSinceStartupAsDouble + kTimeEpsilon >= p.waitUntil;
        case RoutineWait::Routine:
            return !IsRunning(p.target.index, p.target.generation);
    }
    return false;
}

void RoutineScheduler::RunDue() {
    const int64_t frame = Time::frameCount;
    // The one-frame waits were queued as they suspended; this phase's suspensions queue anew.
    phaseFrame_ = frame;
    due_.swap(nextFrame_);
    nextFrame_.clear();
    bool sorted = nextFrameSorted_;
    nextFrameSorted_ = true;
    // A wait on a routine stopped from outside ends here, possibly in the frame it began: that
    // routine may be newer than those queued before this phase.
    bool newerMayGoFirst = false;
    size_t kept = 0;
    for (const TimedWait& w : timed_) {
        if (!Holds(w)) continue;  // freed, or went on out of turn and queued anew
        const auto& p = w.frame.promise();
        if (IsDue(p)) {
            due_.push_back(w.frame);
            sorted = false;
            if (p.wait == RoutineWait::Routine) newerMayGoFirst = true;
        } else {
            timed_[kept++] = w;
        }
    }
    timed_.resize(kept);
    if (!sorted) std::sort(due_.begin(), due_.end(), ByStart());

    inPhase_ = true;
    // Index loop: a Collect inside a step takes stopped routines out of the rest of the list.
    for (dueCursor_ = 0; dueCursor_ < due_.size(); ++dueCursor_) {
        Routine::Handle h = due_[dueCursor_];
        auto& p = h.promise();
        if (p.stopped || (p.wait != RoutineWait::Frame && !IsDue(p))) continue;
        p.wait = RoutineWait::Running;
        h.resume();
        // Waiting one frame again, the common case: suspended at NextFrame, so not done, and
        // nothing out of turn is running at this level.
        if (p.wait == RoutineWait::Frame && !p.stopped) [[likely]]
            nextFrame_.push_back(h);
        else
            AfterStep(h);
    }
    inPhase_ = false;
    if (!notDueYet_.empty()) {
        // Started before this phase: newer than every routine it resumed.
        nextFrame_.insert(nextFrame_.end(), notDueYet_.begin(), notDueYet_.end());
        if (!notDueYetSorted_ || newerMayGoFirst) nextFrameSorted_ = false;
        notDueYet_.clear();
        notDueYetSorted_ = true;
    }
    if (!startedInPhase_.empty()) {
        // A routine's first step may start another, which then suspends first.
        std::sort(startedInPhase_.begin(), startedInPhase_.end(), ByStart());
        nextFrame_.insert(nextFrame_.end(), startedInPhase_.begin(), startedInPhase_.end());
        startedInPhase_.clear();
    }
    due_.clear();
    dueCursor_ = 0;
    Collect();
}

void RoutineScheduler::Collect() {
    if (!collectPending_) return;
    collectPending_ = false;
    // The frame lists never hold a freed frame.
    const auto stopped = [](Routine::Handle h) { return h.promise().stopped; };
    std::erase_if(nextFrame_, stopped);
    std::erase_if(startedInPhase_, stopped);
    std::erase_if(notDueYet_, stopped);
    if (dueCursor_ + 1 < due_.size())
        due_.erase(std::remove_if(due_.begin() + static_cast<std::ptrdiff_t>(dueCursor_) + 1,
                                  due_.end(), stopped),
                   due_.end());
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        if (slot.inUse && slot.frame.promise().stopped &&
            slot.frame.promise().wait != RoutineWait::Running)
            Free(i);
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
    p.target.index = index_;
    p.target.generation = generation_;
    scheduler_->slots_[index_].awaited = true;
}

void RoutineScheduler::ResumeWaitersOf(uint32_t index, uint32_t generation) {
    ++outOfTurn_;
    // Index loop: a resumed waiter may queue itself again.
    for (size_t i = 0; i < timed_.size(); ++i) {
        const TimedWait w = timed_[i];
        if (!Holds(w)) continue;
        const auto& p = w.frame.promise();
        if (p.stopped) continue;
        if (p.wait == RoutineWait::Routine && p.target.index == index &&
            p.target.generation == generation) {
            timed_[i].frame = nullptr;  // it queues itself anew when it suspends
            Resume(w.frame);
        }
    }
    --outOfTurn_;
}

}  // namespace engine
