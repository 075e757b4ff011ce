#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

// Owns the frames of every running routine and resumes them in the routine phase.
// Frames are destroyed only while suspended, after resume() has returned.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Behaviour* owner);
    // One pass for many owners: stops the routines of every owner marked with MarkForStop.
    static void MarkForStop(Behaviour* owner);
    void StopMarked();
    bool IsRunning(RoutineHandle handle) const;

    // The routine phase: resumes every routine whose wait is over, in start order. Routines
    // started during this phase first resume in the next frame.
    void RunDue();
    // Frees the frames of stopped routines; called at safe points.
    void Collect();
    size_t runningCount() const;

private:
    friend class RoutineHandle;

    struct Slot {
        Routine::Handle frame;
        Behaviour* owner = nullptr;
        uint64_t order = 0;  // start order
        uint32_t generation = 0;
        bool inUse = false;
        bool awaited = false;  // another routine waits on this one
    };
    // A routine waiting on time or on another routine; current while its slot holds it. An entry
    // whose routine went on out of turn is cleared (frame null).
    struct TimedWait {
        Routine::Handle frame;
        uint32_t index;
        uint32_t generation;
    };

    bool IsDue(const Routine::promise_type& routine) const;
    bool IsRunning(uint32_t index, uint32_t generation) const;
    bool Holds(const TimedWait& w) const;
    void Resume(Routine::Handle frame);
    // Ends the routine, or queues it on what it now waits for.
    void AfterStep(Routine::Handle frame);
    // After a step that ended the routine or stopped it from inside.
    void Finish(Routine::Handle frame);
    // Puts a routine that has just suspended in the list of its wait.
    void Enqueue(Routine::Handle frame);
    void Free(uint32_t index);
    // Orders frames by their routines' start.
    auto ByStart() const {
        return [this](Routine::Handle a, Routine::Handle b) {
            return slots_[a.promise().slot].order < slots_[b.promise().slot].order;
        };
    }
    // Routines waiting on the one that just ended go on at once, as its own continuation.
    void ResumeWaitersOf(uint32_t index, uint32_t generation);

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    // One-frame waits, queued as they suspend: the next routine phase resumes them all. Never
    // holds a freed frame: Collect takes stopped routines out before it frees them.
    std::vector<Routine::Handle> nextFrame_;
    bool nextFrameSorted_ = true;  // queued in start order (the common case)
    // One-frame waits queued in a frame before its routine phase: due in the next frame's phase.
    std::vector<Routine::Handle> notDueYet_;
    bool notDueYetSorted_ = true;
    int64_t phaseFrame_ = 0;  // the frame whose routine phase ran last
    // Waits on time or on another routine, checked every routine phase.
    std::vector<TimedWait> timed_;
    // What the running phase resumes, in start order, and how far it has got.
    std::vector<Routine::Handle> due_;
    size_t dueCursor_ = 0;
    // One-frame waits of routines started during the phase, queued behind the rest at its end.
    std::vector<Routine::Handle> startedInPhase_;
    bool inPhase_ = false;
    int starting_ = 0;   // inside Start: the routine's first step runs
    int outOfTurn_ = 0;  // inside ResumeWaitersOf: what is queued now may break start order
    uint64_t nextOrder_ = 0;
    bool collectPending_ = false;
};

}  // namespace engine
