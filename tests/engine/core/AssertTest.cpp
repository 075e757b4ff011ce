/*
 * Checks that misuse of the engine reaches its assertions with the expected message. A handler
 * that throws replaces the current one, so a failed assertion unwinds to the test instead of going
 * on. The previous handler is put back afterwards, because it is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

struct CaughtAssert {
    std::string message;
};

// Turns a failed assertion into an exception for the length of a test.
class AssertTest : public EngineFixture {
protected:
    AssertTest() : previous_(SetAssertHandler(Throw)) {}
    ~AssertTest() override { SetAssertHandler(previous_); }

    static void Throw(const AssertFailure& failure) { throw CaughtAssert{failure.message}; }

    // The message of the assertion that action fails, or "" when none fires.
    template <class Action>
    static std::string FailedAssertOf(Action action) {
        try {
            action();
        } catch (const CaughtAssert& caught) {
            return caught.message;
        }
        return "";
    }

private:
    AssertHandler previous_;
};

TEST_F(AssertTest, ProgrammerErrorsStopAtTheEngineAssertion) {
    LoadFixture([] {});
    GameObject* object = GameObject::Create("Object");
    EXPECT_EQ(FailedAssertOf([object] { object->SetLayer(40); }), "layers are 0 to 31");
    EXPECT_EQ(FailedAssertOf([object] { object->SetLayer(-1); }), "layers are 0 to 31");
    // The throw leaves SetLayer before anything is stored, so the refused 40 and -1 do not change
    // the layer.
    EXPECT_EQ(object->layer(), 0);
    EXPECT_EQ(FailedAssertOf([object] { object->SetLayer(31); }), "");
    // The fixture's own engine is still alive, so constructing another one must fail.
    EXPECT_EQ(FailedAssertOf([] { Engine second; }), "one engine at a time");
}

// Stands outside the fixture, which would create an engine. The handler is therefore swapped by
// hand and restored before the final check.
TEST(AssertWithoutEngineTest, CurrentWithoutAnEngineFails) {
    AssertHandler previous =
        SetAssertHandler([](const AssertFailure& failure) { throw CaughtAssert{failure.message}; });
    std::string message;
    try {
        Engine::Current();
    } catch (const CaughtAssert& caught) {
        message = caught.message;
    }
    SetAssertHandler(previous);
    EXPECT_EQ(message, "no engine exists");
}

}  // namespace
