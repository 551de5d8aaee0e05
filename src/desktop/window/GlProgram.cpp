/*
 * Compiles two shaders, links them into a program and logs the driver's message for a step that
 * fails.
 */
#include "desktop/window/GlProgram.h"

#include <GLES3/gl3.h>

#include "platform/core/Log.h"

namespace zuvo {

namespace {

unsigned compile(GLenum kind, const std::string& text, const std::string& what) {
    unsigned s = glCreateShader(kind);
    const char* source = text.c_str();
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    // A failed shader is still returned: linking with it fails too, so linkProgram reports the
    // failure through its single check.
    if (!ok) {
        char info[1024] = {};
        glGetShaderInfoLog(s, sizeof info, nullptr, info);
        log().error(what + " shader does not compile: " + info);
    }
    return s;
}

}  // namespace

unsigned linkProgram(const std::string& vertex, const std::string& fragment,
                     const std::string& what) {
    unsigned p = glCreateProgram();
    unsigned v = compile(GL_VERTEX_SHADER, vertex, what),
             f = compile(GL_FRAGMENT_SHADER, fragment, what);
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // GL only marks an attached shader for deletion and frees it along with the program, so
    // nothing else has to keep track of the two.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetProgramInfoLog(p, sizeof info, nullptr, info);
        log().error(what + " program does not link: " + info);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

}  // namespace zuvo
