#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

class RoutineScheduler;

// What a suspended routine waits for; Running while one of its steps runs.
enum class RoutineWait : uint8_t { None, Frame, Scaled, Realtime, Routine, Running };

// A per-object routine: a C++20 coroutine that the engine resumes once per frame or after a wait.
// Never write one as a capturing lambda; pass what it needs as parameters.
class Routine {
public:
    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // Kept, not rethrown: the scheduler logs it at the error boundary.
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        // Kept small and in the frame itself: resuming touches this memory anyway, so the
        // scheduler's checks cost no lookup. The rest of a routine's state lives in its slot.
        RoutineWait wait = RoutineWait::None;
        bool stopped = false;
        uint32_t slot = 0;
        int64_t waitFrame = 0;  // Scaled, Realtime: the frame the wait began in
        union {
            double waitUntil = 0;  // Scaled, Realtime: the clock value that ends the wait
            struct {
                uint32_t index, generation;
            } target;  // Routine: the routine waited on
        };
        std::exception_ptr exception;

        // Which frame's phase resumes it is the scheduler's to know, from when it queues it.
        void WaitFrame() { wait = RoutineWait::Frame; }
        void WaitScaled(double seconds) {
            if (seconds <= 0) return WaitFrame();
            wait = RoutineWait::Scaled;
            waitFrame = Time::frameCount;
            waitUntil = Time::timeAsDouble + seconds;
        }
        void WaitRealtime(double seconds) {
            if (seconds <= 0) return WaitFrame();
            wait = RoutineWait::Realtime;
            waitFrame = Time::frameCount;
            waitUntil = Time::realtimeSinceStartupAsDouble + seconds;
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, nullptr); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Identifies a started routine; stays valid (and reports the routine ended) after it ends.
// co_await on a handle goes on once that routine has ended, at once if it already has.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const {}

    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineScheduler;
    RoutineHandle(RoutineScheduler* s, uint32_t index, uint32_t generation)
        : scheduler_(s), index_(index), generation_(generation) {}
    RoutineScheduler* scheduler_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// Resumes in the routine phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().WaitFrame(); }
    void await_resume() const noexcept {}
};

// Scaled game time: resumes in the first frame where the scaled time since the wait began reaches
// seconds; seconds <= 0 waits one frame.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().WaitScaled(seconds); }
    void await_resume() const noexcept {}
};

// Like WaitForSeconds, on real time (goes on while the time scale is 0).
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().WaitRealtime(seconds); }
    void await_resume() const noexcept {}
};

}  // namespace engine
