/*
 * Thin wrappers over OpenGL's global state: drawing and attribute setup act on the vertex array
 * and buffers bound at the time, so callers bind those first.
 */
#include "Host/Graphics/Gl.h"

namespace GravenfoldGames::Host {

void Select(TextureUnit unit) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
}

Texture MakeTexture(TextureUnit unit, GLenum format, Pixels size, GLint filter, int levels) {
    Texture texture;
    Select(unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The storage is immutable: size, format and level count are fixed from here on, and only the
    // contents can change.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    // With more than one level, `filter` governs magnification only.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void SetAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset, Per step) {
    glEnableVertexAttribArray(location);
    // The bound vertex array records the buffer now bound to GL_ARRAY_BUFFER, so binding another
    // one later does not redirect this input.
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, step == Per::Instance ? 1 : 0);
}

void DrawCalls::Draw(GLenum primitive, std::size_t vertices, std::size_t instances) {
    glDrawArraysInstanced(primitive, 0, static_cast<GLsizei>(vertices), static_cast<GLsizei>(instances));
    ++count;
}

void DrawCalls::DrawIndexed(GLenum primitive, std::size_t first, std::size_t indices, std::size_t instances) {
    // OpenGL takes a byte offset into the bound index buffer here: a `first` of 6 starts at byte
    // 24.
    glDrawElementsInstanced(primitive, static_cast<GLsizei>(indices), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(first * sizeof(GLuint)), static_cast<GLsizei>(instances));
    ++count;
}

}  // namespace GravenfoldGames::Host
