/*
 * Keeps two framebuffers, one to draw into and one made of textures that shaders can read. With
 * samples, the color goes to a renderbuffer and is merged into the picture texture at the end;
 * without, that texture is attached to both framebuffers and needs no copy. Depth reaches its
 * texture only through PublishDepth. A frame calls Begin, draws, publishes depth if needed, and
 * ends with either CopyToWindow or LeaveForWindow.
 */
#include "Host/Graphics/SceneTarget.h"

#include <algorithm>

namespace GravenfoldGames::Host {

namespace {

constexpr GLuint WindowFramebuffer = 0;

int MostSamples() {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    return most;
}

void Attach(const Renderbuffer& buffer, GLenum attachment, GLenum format, Pixels size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // A count of 0 gives plain storage, so one call serves both cases.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

SceneTarget::SceneTarget(Pixels targetSize, int samplesWanted)
    : size(targetSize),
      samples(std::min(samplesWanted, MostSamples())),
      picture(MakeTexture(TextureUnit::ScenePicture, GL_RGBA8, size, GL_LINEAR)),
      depthCopy(MakeTexture(TextureUnit::SceneDepth, GL_DEPTH_COMPONENT24, size, GL_NEAREST)) {
    glBindFramebuffer(GL_FRAMEBUFFER, drawn);
    if (samples > 0) {
        Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
    }
    // Must have as many samples as the color, or the framebuffer is incomplete.
    Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);

    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthCopy, 0);
}

void SceneTarget::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawn);
    glViewport(0, 0, size.x, size.y);
    // The color is not cleared, so what is drawn has to cover the whole picture.
    glClear(GL_DEPTH_BUFFER_BIT);
}

void SceneTarget::PublishDepth() const {
    Copy(drawn, resolved, GL_DEPTH_BUFFER_BIT);
    // `Copy` leaves the other framebuffer bound for drawing, and the frame is not finished yet.
    glBindFramebuffer(GL_FRAMEBUFFER, drawn);
}

void SceneTarget::CopyToWindow() const {
    Resolve();
    Copy(resolved, WindowFramebuffer, GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, WindowFramebuffer);
}

void SceneTarget::LeaveForWindow() const {
    Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, WindowFramebuffer);
}

void SceneTarget::Resolve() const {
    // Samples can only be merged into a buffer of the very same format, which the window's need not be.
    if (samples > 0) Copy(drawn, resolved, GL_COLOR_BUFFER_BIT);
}

void SceneTarget::Copy(GLuint from, GLuint to, GLbitfield what) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Both rectangles are equal and the filter is nearest, as OpenGL ES demands for merging
    // samples and for copying depth.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, what, GL_NEAREST);
}

}  // namespace GravenfoldGames::Host
