#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "EngineFixture.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace engine;

namespace {

class Ticker : public Behaviour {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
    void LateUpdate() override { ++ticks; }
    Routine Loop() {
        for (;;) {
            co_await NextFrame{};
            co_await WaitForSeconds{0.05f};
            co_await WaitForSecondsRealtime{0.05f};
        }
    }
};

class FrameAllocationTest : public EngineFixture {};

TEST_F(FrameAllocationTest, SteadyStateFrameAllocatesNothing) {
    LoadFixture([] {
        for (int i = 0; i < 100; ++i) GameObject::Create("Ticker")->AddComponent<Ticker>();
    });
    for (auto* t : FindObjectsOfType<Ticker>()) t->StartRoutine(t->Loop());
    Step(10);  // starts done, lists at their size
    long before = allocations.load();
    Step(120);
    EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
