#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

class Runner : public Behaviour {
public:
    std::vector<int64_t> frames;  // frame of each step
    RoutineHandle self;

    Routine EveryFrame(int steps) {
        for (int i = 0; i < steps; ++i) {
            frames.push_back(Time::frameCount);
            co_await NextFrame{};
        }
        frames.push_back(Time::frameCount);
    }
    Routine Scaled(float seconds) {
        frames.push_back(Time::frameCount);
        co_await WaitForSeconds{seconds};
        frames.push_back(Time::frameCount);
    }
    Routine Realtime(float seconds) {
        frames.push_back(Time::frameCount);
        co_await WaitForSecondsRealtime{seconds};
        frames.push_back(Time::frameCount);
    }
    Routine WaitOn(RoutineHandle other) {
        co_await other;
        frames.push_back(Time::frameCount);
    }
    Routine Nested() {
        co_await StartRoutine(EveryFrame(2));
        frames.push_back(-Time::frameCount);  // the outer one goes on in the inner one's last frame
    }
    Routine StopsItself() {
        co_await NextFrame{};
        frames.push_back(1);
        StopRoutine(self);
        frames.push_back(2);  // the step still finishes
        co_await NextFrame{};
        frames.push_back(3);  // never
    }
    Routine Throws() {
        frames.push_back(Time::frameCount);
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
    Routine Instant() {
        frames.push_back(Time::frameCount);
        co_return;
    }
};

class RoutineTest : public EngineFixture {
protected:
    void SetUp() override {
        LoadFixture([this] { runner = GameObject::Create("Runner")->AddComponent<Runner>(); });
    }
    Runner* runner = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndNextFrameResumesOneFrameLater) {
    Step(2);
    runner->StartRoutine(runner->EveryFrame(2));
    EXPECT_EQ(runner->frames, (std::vector<int64_t>{2}));
    Step();
    EXPECT_EQ(runner->frames, (std::vector<int64_t>{2, 3}));
    Step();
    EXPECT_EQ(runner->frames, (std::vector<int64_t>{2, 3, 4}));
}

TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZeroAndRealtimeWaitGoesOn) {
    Time::timeScale = 0;
    runner->StartRoutine(runner->Scaled(0.5f));
    runner->StartRoutine(runner->Realtime(0.5f));
    Step(60);
    // Scaled: started only; realtime: 30 frames of 1/60 s.
    EXPECT_EQ(runner->frames, (std::vector<int64_t>{0, 0, 30}));
    Time::timeScale = 1;
    Step(29);
    EXPECT_EQ(runner->frames.size(), 3u);
    Step();
    EXPECT_EQ(runner->frames.back(), 90);
}

TEST_F(RoutineTest, ZeroWaitWaitsOneFrame) {
    runner->StartRoutine(runner->Scaled(0));
    Step();
    EXPECT_EQ(runner->frames, (std::vector<int64_t>{0, 1}));
}

TEST_F(RoutineTest, WaitingOnRoutineGoesOnWhenItEndsAndAtOnceWhenEnded) {
    RoutineHandle slow = runner->StartRoutine(runner->EveryFrame(3));
    runner->frames.clear();
    runner->StartRoutine(runner->WaitOn(slow));
    Step(2);
    EXPECT_EQ(runner->frames, (std::vector<int64_t>{1, 2}));
    Step();  // slow ends in frame 3; its waiter, started after it, goes on in the same pass
    EXPECT_EQ(runner->frames, (std::vector<int64_t>{1, 2, 3, 3}));

    RoutineHandle done = runner->StartRoutine(runner->Instant());
    EXPECT_FALSE(done.IsRunning());
    runner->frames.clear();
    runner->StartRoutine(runner->WaitOn(done));
    EXPECT_EQ(runner->frames, (std::vector<int64_t>{Time::frameCount}));
}

TEST_F(RoutineTest, RoutineWaitingOnOneItStartedGoesOnInTheFrameThatOneEnds) {
    runner->StartRoutine(runner->Nested());
    Step(3);
    EXPECT_EQ(runner->frames, (std::vector<int64_t>{0, 1, 2, -2}));
}

TEST_F(RoutineTest, RoutineStoppedFromItsOwnStepFinishesStepAndNeverResumes) {
    runner->self = runner->StartRoutine(runner->StopsItself());
    Step();
    EXPECT_EQ(runner->frames, (std::vector<int64_t>{1, 2}));
    Step(3);
    EXPECT_EQ(runner->frames, (std::vector<int64_t>{1, 2}));
    EXPECT_FALSE(runner->self.IsRunning());
    runner->StopRoutine(runner->self);  // stopping an ended routine does nothing
    EXPECT_EQ(driver.engine().routines().runningCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingObjectStopsRoutines) {
    RoutineHandle h = runner->StartRoutine(runner->EveryFrame(100));
    runner->gameObject()->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    runner->gameObject()->SetActive(true);
    size_t before = runner->frames.size();
    Step(2);
    EXPECT_EQ(runner->frames.size(), before);

    h = runner->StartRoutine(runner->EveryFrame(100));
    Object::Destroy(runner->gameObject());
    Step();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(driver.engine().routines().runningCount(), 0u);
}

TEST_F(RoutineTest, DisablingBehaviourKeepsItsRoutines) {
    RoutineHandle h = runner->StartRoutine(runner->EveryFrame(100));
    runner->SetEnabled(false);
    Step(2);
    EXPECT_TRUE(h.IsRunning());
    EXPECT_EQ(runner->frames.size(), 3u);
}

TEST_F(RoutineTest, ExceptionInStepEndsRoutineAndIsLogged) {
    RoutineHandle h = runner->StartRoutine(runner->Throws());
    Step();
    EXPECT_FALSE(h.IsRunning());
    auto errors = log->Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("routine failed"), std::string::npos);
    EXPECT_NE(errors[0].find("Runner (Runner)"), std::string::npos);
    Step();  // the game goes on
    EXPECT_EQ(Time::frameCount, 2);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
    runner->gameObject()->SetActive(false);
    RoutineHandle h = runner->StartRoutine(runner->Instant());
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(runner->frames.empty());
    EXPECT_EQ(log->Messages(LogLevel::Error).size(), 1u);
}

}  // namespace

std::vector<char>* resumed = nullptr;

// Writes its name at each step; the first step may start another such routine.
class Speaker : public Behaviour {
public:
    Routine Say(char name, char startsInFirstStep, int waitSteps) {
        resumed->push_back(name);
        if (startsInFirstStep) StartRoutine(Say(startsInFirstStep, 0, 0));
        for (int i = 0; i < waitSteps; ++i) {
            co_await WaitForSeconds{0.05f};
            resumed->push_back(name);
        }
        for (;;) {
            co_await NextFrame{};
            resumed->push_back(name);
        }
    }
    Routine SayAfter(char name, RoutineHandle other) {
        co_await other;
        for (;;) {
            resumed->push_back(name);
            co_await NextFrame{};
        }
    }
};

// However they came to wait (started from outside, started inside another's first step, started
// during the routine phase, back from a timed wait), routines due in one frame go in start order.
TEST_F(RoutineTest, RoutinesDueInOneFrameResumeInStartOrder) {
    std::vector<char> order;
    resumed = &order;
    auto* speaker = GameObject::Create("Speaker")->AddComponent<Speaker>();
    speaker->StartRoutine(speaker->Say('a', 'b', 0));  // b starts inside a's first step
    speaker->StartRoutine(speaker->Say('c', 0, 3));    // waits on time for three steps
    Step();
    order.clear();
    Step();
    EXPECT_EQ(order, (std::vector<char>{'a', 'b'}));  // c is still waiting on time
    speaker->StartRoutine(speaker->Say('d', 0, 0));
    const std::vector<char> everyone{'a', 'b', 'c', 'd'};
    bool allTogether = false;
    for (int frame = 0; frame < 20 && !allTogether; ++frame) {
        order.erase(order.begin(), order.end());
        Step();
        allTogether = order.size() == everyone.size();
        if (allTogether) {
            EXPECT_EQ(order, everyone);
        }
    }
    EXPECT_TRUE(allTogether) << "c's timed waits end";
    resumed = nullptr;
}

// In one chosen frame its Update, which runs before the routine phase, starts d, then w waiting
// on target, and stops target from outside.
class UpdateStarter : public Behaviour {
public:
    int64_t atFrame = -1;
    Speaker* speaker = nullptr;
    RoutineHandle target;
    void Update() override {
        if (Time::frameCount != atFrame) return;
        speaker->StartRoutine(speaker->Say('d', 0, 0));
        speaker->StartRoutine(speaker->SayAfter('w', target));
        speaker->StopRoutine(target);
    }
};

// d, started before the phase, first resumes in the next frame; w goes on in this frame's phase
// as its target was stopped; from then on they go in start order, d before w.
TEST_F(RoutineTest, RoutinesStartedBeforeThePhaseKeepStartOrderNextFrame) {
    std::vector<char> order;
    resumed = &order;
    auto* speaker = GameObject::Create("Speaker")->AddComponent<Speaker>();
    auto* starter = GameObject::Create("Starter")->AddComponent<UpdateStarter>();
    speaker->StartRoutine(speaker->Say('a', 0, 0));
    starter->speaker = speaker;
    starter->target = speaker->StartRoutine(speaker->Say('t', 0, 0));
    starter->atFrame = Time::frameCount + 2;
    Step();
    order.clear();
    Step();
    EXPECT_EQ(order, (std::vector<char>{'d', 'a', 'w'}));
    order.clear();
    Step(2);
    EXPECT_EQ(order, (std::vector<char>{'a', 'd', 'w', 'a', 'd', 'w'}));
    resumed = nullptr;
}
