/*
 * Compiles a vertex and a fragment shader and links them into a program that the object owns.
 * Errors are logged, not thrown. An OpenGL context must be current for construction, use and
 * destruction.
 */
#include "engine/render_gl/internal/GlProgram.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

const char* const kPrelude = "#version 330 core\nprecision highp float;\n";

GLuint Compile(GLenum stage, const char* source, const std::string& defines) {
    GLuint shader = glCreateShader(stage);
    // GLSL wants #version before anything else but comments and blanks, so the defines go between
    // the prelude and the source.
    const char* parts[3] = {kPrelude, defines.c_str(), source};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The extra byte keeps the text terminated even when the driver reports a log length of 0.
        std::vector<char> text(static_cast<size_t>(length) + 1);
        glGetShaderInfoLog(shader, length, nullptr, text.data());
        Log::Error(std::string("Render: shader does not compile: ") + text.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource,
                     const std::string& defines) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, defines);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, defines);
    // Linking needs both stages; if either failed, its error is already logged and no program is
    // created.
    if (vs && fs) {
        program_ = glCreateProgram();
        glAttachShader(program_, vs);
        glAttachShader(program_, fs);
        glLinkProgram(program_);
        GLint ok = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (!ok) {
            char text[1024] = {};
            glGetProgramInfoLog(program_, sizeof text, nullptr, text);
            Log::Error(std::string("Render: shaders do not link: ") + text);
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    // The program keeps attached shaders alive, so deleting them here only leaves their release to
    // the program's end.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

void GlProgram::Use() const {
    glUseProgram(program_);
}

// Yields -1 for a name that is not an active uniform, including one the compiler removed as
// unused; glUniform calls ignore that location.
int GlProgram::Uniform(const char* name) const {
    return glGetUniformLocation(program_, name);
}

}  // namespace engine
