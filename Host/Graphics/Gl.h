#pragma once

#include <cstddef>
#include <span>
#include <utility>

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "Platform/Base/Color.h"
#include "Platform/Base/Math.h"

namespace GravenfoldGames::Host {

using Vec4 = glm::vec4;
using Pixels = glm::ivec2;

/// Each coordinate toward zero, saturating.
inline Pixels PixelsOf(Vec2 point) {
    return {SaturatingCast<int>(point.x), SaturatingCast<int>(point.y)};
}

inline Vec4 ToVec4(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

/// Owns one OpenGL object, and stands for its name.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &name); }
    GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    ~GlObject() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = GlObject<glGenBuffers, glDeleteBuffers>;
using Framebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = GlObject<glGenTextures, glDeleteTextures>;
using VertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// Every texture has a unit to itself, and stays bound there.
enum class TextureUnit { Noise, VehicleShadows, SceneryShadows, ScenePicture, SceneDepth, Atlas };

/// Makes the unit the one that texture calls act on.
void Select(TextureUnit unit);

/// A blank texture that is clamped at its edges, bound to its unit and selected.
Texture MakeTexture(TextureUnit unit, GLenum format, Pixels size, GLint filter, int levels = 1);

/// Replaces the buffer's contents and leaves it bound.
template <class T>
void Upload(const Buffer& buffer, std::span<const T> data, GLenum usage = GL_STREAM_DRAW,
            GLenum target = GL_ARRAY_BUFFER) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

enum class Per { Vertex, Instance };

/// Feeds a shader's input with floats from the bound buffer. Stride and offset are in bytes.
void SetAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset, Per step);

/// Feeds consecutive inputs from a bound buffer of records that consist of `Vec4`s, one record to an instance.
template <class Record>
void SetInstanceAttributes(GLuint firstLocation, std::size_t firstRecord = 0) {
    static_assert(sizeof(Record) % sizeof(Vec4) == 0);
    for (GLuint i = 0; i < sizeof(Record) / sizeof(Vec4); ++i) {
        SetAttribute(firstLocation + i, 4, sizeof(Record), firstRecord * sizeof(Record) + i * sizeof(Vec4),
                     Per::Instance);
    }
}

/// All drawing goes through here, to be counted.
class DrawCalls {
public:
    void Draw(GLenum primitive, std::size_t vertices, std::size_t instances = 1);
    /// From the bound list of `GLuint` indices, that many of them from `first` on.
    void DrawIndexed(GLenum primitive, std::size_t first, std::size_t indices, std::size_t instances = 1);
    int Count() const { return count; }

private:
    int count = 0;
};

}  // namespace GravenfoldGames::Host
