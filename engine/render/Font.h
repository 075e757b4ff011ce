#pragma once

#include <memory>
#include <string>

namespace engine {

// A TrueType file; the size is chosen by the text that uses it.
class Font {
public:
    std::string name;
    std::string path;

    static std::shared_ptr<Font> Create(std::string name, std::string path);
    // NanumGothic from fonts-nanum.
    static std::shared_ptr<Font> Default();
};

}  // namespace engine
