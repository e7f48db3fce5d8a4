/*
 * Builds a linked program from two shader bodies, each compiled behind a common header and the
 * caller's prelude. Compiling and linking share one check, which throws with the first line of the
 * driver's log. After a good link the constructor makes the program current and ties its samplers
 * to fixed texture units, so passes need not set them.
 */
#include "Host/Graphics/Program.h"

#include <cstring>

#include <fmt/format.h>

#include "Host/System/HostError.h"

namespace GravenfoldGames::Host {

namespace {

// GLSL ES wants `#version` at the very start, so this must precede the prelude. Fragment shaders
// have no default precision for floats or shadow samplers.
constexpr std::string_view Header = R"(#version 300 es
precision highp float;
precision highp sampler2D;
precision highp sampler2DShadow;
)";

constexpr std::pair<const char*, TextureUnit> Samplers[] = {{"noiseMap", TextureUnit::Noise},
                                                            {"vehicleShadows", TextureUnit::VehicleShadows},
                                                            {"sceneryShadows", TextureUnit::SceneryShadows},
                                                            {"scenePicture", TextureUnit::ScenePicture},
                                                            {"sceneDepth", TextureUnit::SceneDepth},
                                                            {"atlas", TextureUnit::Atlas}};

/// Works for shaders and programs alike, given their two queries.
void ThrowUnless(GLenum status, GLuint object, PFNGLGETSHADERIVPROC query, PFNGLGETSHADERINFOLOGPROC readLog) {
    GLint good = GL_FALSE;
    query(object, status, &good);
    if (good) return;

    // Starts empty, so that the message stays valid if the driver writes no log.
    char log[512] = "";
    readLog(object, sizeof log, nullptr, log);
    throw HostError(fmt::format("OpenGL ES 3 rejects a shader: {}", std::string_view(log, std::strcspn(log, "\n"))));
}

void Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
    const std::string source = fmt::format("{}{}{}", Header, prelude, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // takes effect with the program
    // The shader can still be queried after its deletion, because it lives on while attached.
    ThrowUnless(GL_COMPILE_STATUS, shader, glGetShaderiv, glGetShaderInfoLog);
}

}  // namespace

Program::Program(std::string_view prelude, std::string_view vertexShader, std::string_view fragmentShader) {
    Attach(name, GL_VERTEX_SHADER, prelude, vertexShader);
    Attach(name, GL_FRAGMENT_SHADER, prelude, fragmentShader);
    glLinkProgram(name);
    ThrowUnless(GL_LINK_STATUS, name, glGetProgramiv, glGetProgramInfoLog);

    Use();
    // `glUniform1i` acts on the current program, hence `Use()` before it. A sampler that the
    // program lacks has location -1, which OpenGL ignores.
    for (const auto& [sampler, unit] : Samplers) glUniform1i(Uniform(sampler), static_cast<GLint>(unit));
}

}  // namespace GravenfoldGames::Host
