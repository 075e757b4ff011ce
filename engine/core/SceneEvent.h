#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/ErrorBoundary.h"

namespace engine {

// An event configured in a scene: operations bound by the scene builder, then runtime listeners,
// invoked in that order, each inside the error boundary. The listener list is swapped as a whole,
// so other threads may subscribe while the main loop invokes.
template <class... Args>
class SceneEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Bound by the scene builder; RemoveAllListeners leaves these.
    void Bind(Handler handler) {
        Mutate([&](auto& l) { l.bound.push_back(std::move(handler)); });
    }
    void AddListener(Handler handler) {
        Mutate([&](auto& l) { l.runtime.push_back(std::move(handler)); });
    }
    void RemoveAllListeners() {
        Mutate([](auto& l) { l.runtime.clear(); });
    }
    size_t GetPersistentEventCount() const { return Snapshot()->bound.size(); }
    size_t listenerCount() const {
        auto s = Snapshot();
        return s->bound.size() + s->runtime.size();
    }

    void Invoke(Args... args) const {
        auto lists = Snapshot();
        for (const auto& h : lists->bound) RunGuarded(nullptr, "scene event", [&] { h(args...); });
        for (const auto& h : lists->runtime)
            RunGuarded(nullptr, "scene event", [&] { h(args...); });
    }

private:
    struct Lists {
        std::vector<Handler> bound;
        std::vector<Handler> runtime;
    };
    std::shared_ptr<const Lists> Snapshot() const {
        std::lock_guard lock(mutex_);
        return lists_;
    }
    template <class F>
    void Mutate(F&& f) {
        std::lock_guard lock(mutex_);
        auto next = std::make_shared<Lists>(*lists_);
        f(*next);
        lists_ = std::move(next);
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const Lists> lists_ = std::make_shared<Lists>();
};

}  // namespace engine
