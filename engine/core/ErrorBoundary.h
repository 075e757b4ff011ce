#pragma once

#include <string_view>

namespace engine {

class Object;

// Logs the exception being handled at error level, with the context's text form and the step.
void LogCurrentException(const Object* context, std::string_view step);

// Runs one engine step; an exception ends the step and is logged, and the game goes on.
template <class F>
void RunGuarded(const Object* context, std::string_view step, F&& f) noexcept {
    try {
        f();
    } catch (...) {
        LogCurrentException(context, step);
    }
}

}  // namespace engine
