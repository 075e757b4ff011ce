#pragma once

#include <set>
#include <string>

namespace engine {

// What an advertisement load asks for; a plain request carries nothing.
struct AdRequest {
    std::set<std::string> keywords;
};

}  // namespace engine
