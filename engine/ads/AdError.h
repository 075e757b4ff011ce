#pragma once

#include <string>

namespace engine {

// A failed load or show of the advertising stand-in.
struct AdError {
    int code = 0;
    std::string message;

    static constexpr int internalErrorCode = 0;
    static constexpr int invalidRequestCode = 1;
    static constexpr int noFillCode = 3;
    static constexpr int notShowableCode = 4;

    // "Code 3: No ad to serve."
    std::string ToString() const { return "Code " + std::to_string(code) + ": " + message; }
};

}  // namespace engine
