#pragma once

#include <string_view>

#include "Host/Graphics/Gl.h"

namespace GravenfoldGames::Host {

/// A vertex and a fragment shader, linked. Samplers are tied to their `TextureUnit`s by name.
class Program {
public:
    /// `prelude` goes before both shaders. Throws `HostError` if the driver rejects them.
    Program(std::string_view prelude, std::string_view vertexShader, std::string_view fragmentShader);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }
    GLint Uniform(const char* uniformName) const { return glGetUniformLocation(name, uniformName); }

private:
    GLuint name = glCreateProgram();
};

}  // namespace GravenfoldGames::Host
