#pragma once

namespace engine {

// A programmer error caught by ENGINE_ASSERT: the condition as written, why it must hold, where.
struct AssertFailure {
    const char* condition;
    const char* message;
    const char* file;
    int line;
};

// Called on a failed ENGINE_ASSERT. The default logs the failure at error level and aborts; a
// test may install one that throws, to check that a misuse is caught. A handler that returns
// still ends the process.
using AssertHandler = void (*)(const AssertFailure& failure);

// Installs handler (nullptr: the default) and returns the one it replaces.
AssertHandler SetAssertHandler(AssertHandler handler);
[[noreturn]] void FailAssert(const AssertFailure& failure);

}  // namespace engine

// On in every build but the release build (CORRIDOR_ASSERTS, set by CMake).
#if CORRIDOR_ASSERTS
#define ENGINE_ASSERT(condition, message) \
    ((condition)                          \
         ? static_cast<void>(0)           \
         : ::engine::FailAssert(::engine::AssertFailure{#condition, message, __FILE__, __LINE__}))
#else
#define ENGINE_ASSERT(condition, message) static_cast<void>(0)
#endif
