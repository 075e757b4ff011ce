/*
 * Gathers tasks from other threads in one mutex-guarded list and runs them in batches on the
 * thread that calls RunPending.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/core/ErrorBoundary.h"

namespace engine {

namespace {
struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
    std::vector<std::function<void()>> running;  // kept to reuse its capacity
};
Queue& TheQueue() {
    static Queue q;
    return q;
}
}  // namespace

void MainThread::Post(std::function<void()> task) {
    auto& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.pending.push_back(std::move(task));
}

void MainThread::RunPending() {
    auto& q = TheQueue();
    {
        std::lock_guard lock(q.mutex);
        if (q.pending.empty()) return;
        q.running.swap(q.pending);
    }
    // The lock is released by now, so a task may call Post without deadlock; its new task waits
    // for the next RunPending.
    for (auto& task : q.running) RunGuarded(nullptr, "main-loop task", task);
    q.running.clear();
}

void MainThread::Clear() {
    auto& q = TheQueue();
    std::lock_guard lock(q.mutex);
    // Drops only tasks not yet swapped out.
    q.pending.clear();
}

}  // namespace engine
