#pragma once

#include <string>

namespace engine {

// A failed consent update or form.
struct ConsentError {
    int code = 0;
    std::string message;

    static constexpr int internalErrorCode = 1;
    static constexpr int networkErrorCode = 2;
    static constexpr int formUnavailableCode = 3;

    // "Code 2: Consent information could not be updated."
    std::string ToString() const { return "Code " + std::to_string(code) + ": " + message; }
};

}  // namespace engine
