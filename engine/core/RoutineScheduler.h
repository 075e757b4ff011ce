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
        bool running = false;
        bool stopped = false;
        bool awaited = false;  // another routine waits on this one
    };
    struct Entry {
        uint32_t index;
        uint32_t generation;
    };

    bool IsDue(const Routine::promise_type& routine) const;
    bool IsRunning(uint32_t index, uint32_t generation) const;
    void Resume(uint32_t index);
    void Free(uint32_t index);
    // Routines waiting on the one that just ended go on at once, as its own continuation.
    void ResumeWaitersOf(RoutineHandle ended);

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<Entry> order_;
    bool collectPending_ = false;
    bool orderDirty_ = false;
};

}  // namespace engine
