#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown when an unset or destroyed Ref is used; caught and logged at the engine boundary.
class MissingReferenceError : public std::runtime_error {
public:
    explicit MissingReferenceError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
