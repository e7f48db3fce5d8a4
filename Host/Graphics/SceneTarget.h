#pragma once

#include "Host/Graphics/Gl.h"

namespace GravenfoldGames::Host {

/// Where the 3D scene is drawn before it goes to the window. Unlike the window's own buffers, it can change its
/// number of samples, and let shaders read its depth.
class SceneTarget {
public:
    SceneTarget(Pixels targetSize, int samplesWanted);

    Pixels Size() const { return size; }

    /// Directs drawing here and clears the depth.
    void Begin() const;

    /// Copies the depth so far into the scene's depth texture.
    void PublishDepth() const;

    /// Copies the picture to the window, and directs drawing there.
    void CopyToWindow() const;

    /// Leaves the picture in its texture for a shader to copy, and directs drawing to the window.
    void LeaveForWindow() const;

private:
    void Resolve() const;
    void Copy(GLuint from, GLuint to, GLbitfield what) const;

    Pixels size;
    int samples;
    Renderbuffer color, depth;  ///< the color only with samples; without, the picture is drawn into its texture
    Texture picture, depthCopy;
    Framebuffer drawn, resolved;
};

}  // namespace GravenfoldGames::Host
