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
        uint32_t generation = 0;
        bool inUse = false;
        bool awaited = false;  // another routine waits on this one
    };
    // A suspended routine in a wait list. It is current while the routine has not been resumed
    // since (resumes matches) and its slot still holds it (checked only after a frame was freed).
    struct Waiting {
        Routine::Handle frame;
        uint64_t order;
        uint32_t resumes;
        uint32_t index;
        uint32_t generation;
    };

    bool IsDue(const Routine::promise_type& routine) const;
    bool IsRunning(uint32_t index, uint32_t generation) const;
    bool Holds(const Waiting& w) const;
    void Resume(Routine::Handle frame);
    // Puts a routine that has just suspended in the list of its wait.
    void Enqueue(Routine::Handle frame);
    void Free(uint32_t index);
    // Routines waiting on the one that just ended go on at once, as its own continuation.
    void ResumeWaitersOf(uint32_t index, uint32_t generation);

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    // One-frame waits, in the order they suspended: the next routine phase resumes them all.
    std::vector<Waiting> nextFrame_;
    // Waits on time or on another routine, checked every routine phase.
    std::vector<Waiting> timed_;
    // The routines the running phase resumes, in start order.
    std::vector<Waiting> due_;
    uint64_t nextOrder_ = 0;
    bool collectPending_ = false;
    bool freedSinceCheck_ = false;  // wait lists may name freed frames
};

}  // namespace engine
