// Engine dispatch against the bare mechanism it wraps, on the same objects, timed side by side
// at 1,000, 10,000 and 100,000 receivers.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <vector>

#include "PairedRun.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

int sceneSize = 0;

class Counter : public Behaviour {
public:
    int ticks = 0;
    void Update() override { benchmark::DoNotOptimize(++ticks); }
};

// The whole engine frame with N Update receivers, against a plain loop of virtual calls over
// the same objects.
void BM_UpdateDispatch(benchmark::State& state) {
    sceneSize = static_cast<int>(state.range(0));
    SceneManager::RegisterScene("Bench", [] {
        for (int i = 0; i < sceneSize; ++i) GameObject::Create("Counter")->AddComponent<Counter>();
    });
    HeadlessDriver driver;
    driver.LoadScene("Bench");
    driver.Step(2);
    std::vector<Behaviour*> all;
    for (auto* c : FindObjectsOfType<Counter>()) all.push_back(c);
    PairedRun::Run(
        state, sceneSize, [&] { driver.Step(); },
        [&] {
            for (Behaviour* b : all) b->Update();
        });
}
BENCHMARK(BM_UpdateDispatch)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

class Waiter : public Behaviour {
public:
    int ticks = 0;
    Routine EveryFrame() {
        for (;;) {
            benchmark::DoNotOptimize(++ticks);
            co_await NextFrame{};
        }
    }
};

struct Bare {
    struct promise_type {
        Bare get_return_object() {
            return {std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> h;
};

// The same body on the same objects as Waiter::EveryFrame.
Bare BareLoop(Waiter* waiter) {
    for (;;) {
        benchmark::DoNotOptimize(++waiter->ticks);
        co_await std::suspend_always{};
    }
}

// N routines that wait one frame, resumed by the engine's whole frame, against resuming as many
// bare coroutine handles.
void BM_RoutineResume(benchmark::State& state) {
    sceneSize = static_cast<int>(state.range(0));
    SceneManager::RegisterScene("BenchRoutines", [] {
        for (int i = 0; i < sceneSize; ++i) GameObject::Create("Waiter")->AddComponent<Waiter>();
    });
    HeadlessDriver driver;
    driver.LoadScene("BenchRoutines");
    std::vector<std::coroutine_handle<Bare::promise_type>> handles;
    for (auto* w : FindObjectsOfType<Waiter>()) {
        w->StartRoutine(w->EveryFrame());
        handles.push_back(BareLoop(w).h);
    }
    driver.Step(2);
    PairedRun::Run(
        state, sceneSize, [&] { driver.Step(); },
        [&] {
            for (auto h : handles) h.resume();
        });
    for (auto h : handles) h.destroy();
}
BENCHMARK(BM_RoutineResume)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
