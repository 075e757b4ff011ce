/*
 * Keeps one process-wide failure handler in an atomic pointer, so a swap and a failure on
 * different threads each see a whole value.
 */
#include "engine/core/Assert.h"

#include <atomic>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

void LogAndAbort(const AssertFailure& failure) {
    Log::Error(std::string("Assertion failed: ") + failure.condition + " (" + failure.message +
               ") at " + failure.file + ":" + std::to_string(failure.line));
    std::abort();
}

std::atomic<AssertHandler> handler{LogAndAbort};

}  // namespace

AssertHandler SetAssertHandler(AssertHandler next) {
    return handler.exchange(next ? next : LogAndAbort);
}

void FailAssert(const AssertFailure& failure) {
    handler.load()(failure);
    // Reached when the handler returns; a handler that throws leaves before it.
    std::abort();
}

}  // namespace engine
