#pragma once

#include <functional>

namespace engine {

// A queue of tasks for the main loop. Post is thread safe; the engine runs the queue at the
// start of every frame, in order of arrival, each task inside the error boundary.
class MainThread {
public:
    static void Post(std::function<void()> task);
    static void RunPending();
    static void Clear();
};

}  // namespace engine
