#pragma once

#include <string>

#include "Host/Graphics/Gl.h"
#include "Host/Graphics/QualityProfile.h"
#include "Host/Graphics/View.h"
#include "Platform/Media/Sky.h"

namespace GravenfoldGames::Host {

/// Where the shadow maps lie in sun space. A square is its middle's x and y, then 1 / its half width, then how far the
/// eye has come along the sunlight since its map was drawn.
struct ShadowLayout {
    static constexpr int MaxVehicles = 4;
    static constexpr float HalfDepth = 3000.0f;  ///< m from the eye, along the sunlight

    Mat4 toSunSpace{1.0f};
    std::array<Vec4, MaxVehicles> vehicles{};
    Vec4 scenery{0.0f};
};

/// What all the shaders of the 3D scene know: the eye, the light, the air, and a texture of noise.
class Environment {
public:
    Environment();

    /// The GLSL that declares it, to go before each of those shaders.
    static std::string Prelude(const QualityProfile& quality);

    void Describe(const View& view, Pixels pictureSize, const Sky::Settings& sky, const ShadowLayout& shadows);

    /// Directs drawing to one slice of the view.
    void Enter(const View& view, const Slice& slice);

private:
    /// Mirrors the block in the prelude.
    struct Uniforms {
        Mat4 toClip;
        ShadowLayout shadows;
        Vec4 eyePosition, eyeRight, eyeUp, eyeForward;
        Vec4 nearSlice, farSlice;
        Vec4 zenith, horizon, towardSun, sunlight, skylight, groundlight;
        Vec2 halfExtent;
        float hazePerMetre, cloudCover;
        float pixelsPerTangent;  ///< on the picture, for a step across the line of sight as long as the way ahead
        Vec3 padding{0.0f};      ///< to the block's whole size
    };

    Uniforms uniforms{};
    Buffer buffer;
    Texture noise;
};

}  // namespace GravenfoldGames::Host
