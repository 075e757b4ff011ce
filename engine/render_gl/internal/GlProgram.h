#pragma once

#include <string>

namespace engine {

// A linked vertex + fragment shader pair. The sources leave out the #version line, so the same
// text serves desktop GL 3.3 core and GL ES 3.0; defines ("#define ...\n" lines) go after it.
class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource,
              const std::string& defines = "");
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool ok() const { return program_ != 0; }
    unsigned id() const { return program_; }
    void Use() const;
    int Uniform(const char* name) const;

private:
    unsigned program_ = 0;
};

}  // namespace engine
