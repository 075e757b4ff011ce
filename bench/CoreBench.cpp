// Engine dispatch against the bare mechanism it wraps, on the same objects.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <vector>

#include "engine/app/HeadlessDriver.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

constexpr int kCount = 10000;

class Counter : public Behaviour {
public:
    int ticks = 0;
    void Update() override { benchmark::DoNotOptimize(++ticks); }
    Routine EveryFrame() {
        for (;;) {
            benchmark::DoNotOptimize(++ticks);
            co_await NextFrame{};
        }
    }
};

void BuildCounters() {
    SceneManager::RegisterScene("Bench", [] {
        for (int i = 0; i < kCount; ++i) GameObject::Create("Counter")->AddComponent<Counter>();
    });
}

// The whole engine frame with 10,000 Update receivers.
void BM_EngineUpdateDispatch(benchmark::State& state) {
    BuildCounters();
    HeadlessDriver driver;
    driver.LoadScene("Bench");
    driver.Step(2);
    for (auto _ : state) driver.Step();
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_EngineUpdateDispatch);

// The floor: a plain loop of virtual calls over the same objects.
void BM_PlainVirtualUpdate(benchmark::State& state) {
    BuildCounters();
    HeadlessDriver driver;
    driver.LoadScene("Bench");
    std::vector<Behaviour*> all;
    for (auto* c : FindObjectsOfType<Counter>()) all.push_back(c);
    for (auto _ : state)
        for (Behaviour* b : all) b->Update();
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_PlainVirtualUpdate);

// 10,000 routines that wait one frame, resumed by the engine's whole frame.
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

void BuildWaiters() {
    SceneManager::RegisterScene("BenchRoutines", [] {
        for (int i = 0; i < kCount; ++i) GameObject::Create("Waiter")->AddComponent<Waiter>();
    });
}

void BM_EngineRoutineResume(benchmark::State& state) {
    BuildWaiters();
    HeadlessDriver driver;
    driver.LoadScene("BenchRoutines");
    for (auto* w : FindObjectsOfType<Waiter>()) w->StartRoutine(w->EveryFrame());
    driver.Step(2);
    for (auto _ : state) driver.Step();
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_EngineRoutineResume);

// The floor: resuming as many bare coroutine handles.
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

void BM_BareCoroutineResume(benchmark::State& state) {
    BuildWaiters();
    HeadlessDriver driver;
    driver.LoadScene("BenchRoutines");
    std::vector<std::coroutine_handle<Bare::promise_type>> handles;
    for (auto* w : FindObjectsOfType<Waiter>()) handles.push_back(BareLoop(w).h);
    for (auto _ : state)
        for (auto h : handles) h.resume();
    for (auto h : handles) h.destroy();
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_BareCoroutineResume);

}  // namespace
