/*
 * Models a rotor as two meshes that share one layout: solid blades with their hub, and the
 * see-through smear that stands in for them at speed. One blade and one smear are built along z,
 * then copied round the hub at equal angles, so the smears together fill the whole ring.
 */
#include "Sample/Aircraft/Meshes.h"

#include "Platform/Media/MeshBuilder.h"
#include "Sample/Palette.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

// In shares of the radius
constexpr float BladeRoot = 0.13f;
// Blades and smear both use these shares, so the yellow ring of the blur lies where the painted
// tips turn.
constexpr float PaintedTip = 0.93f;

/// One blade, along z.
MeshBuilder Blade(float radius, float chord) {
    MeshBuilder blade;
    const auto span = [&](const Color& color, float from, float to) {
        // The box is placed by its middle: at a radius of 5 m, 0.13 to 0.93 gives a centre at 2.65
        // m and a length of 4 m.
        blade.Paint(color).Box(Axis::Forward * (radius * (from + to) / 2.0f),
                               {chord, 0.12f * chord, radius * (to - from)});
    };
    span(Palette::Graphite, BladeRoot, PaintedTip);
    span(Palette::YellowPaint, PaintedTip, 1.0f);
    return blade.Paint(Palette::Steel).Cylinder({}, Axis::Forward * (radius * BladeRoot), 0.2f * chord, 6);
}

/// The sector that one blade has just swept, fading with the distance behind it.
MeshBuilder Smear(float radius, float sectorDeg) {
    constexpr int Slices = 20;
    constexpr float FreshOpacity = 0.42f, FaintOpacity = 0.1f;

    MeshBuilder smear;
    for (int slice = 0; slice < Slices; ++slice) {
        const auto edge = [&](int index) {
            return Euler(0.0f, sectorDeg * static_cast<float>(index) / Slices, 0.0f) * Axis::Forward * radius;
        };
        const Vec3 near = edge(slice), far = edge(slice + 1);
        const float fresh01 = 1.0f - static_cast<float>(slice) / Slices;
        // The fourth power drops the opacity quickly: 0.42 at the blade, but 0.12 halfway round
        // the sector. The yellow is twice as dense and at most 0.84, so it stays below 1.
        const float opacity = Lerp(FaintOpacity, FreshOpacity, std::pow(fresh01, 4.0f));
        smear.Paint(Palette::Faded(Palette::Graphite, opacity))
            .Quad(near * BladeRoot, near * PaintedTip, far * PaintedTip, far * BladeRoot)
            .Paint(Palette::Faded(Palette::YellowPaint, 2.0f * opacity))
            .Quad(near * PaintedTip, near, far, far * PaintedTip);
    }
    return smear;
}

}  // namespace

RotorMeshes ModelRotor(int bladeCount, float radius, float chord) {
    const float sectorDeg = 360.0f / static_cast<float>(bladeCount);
    MeshBuilder blades, blur;
    for (int i = 0; i < bladeCount; ++i) {
        const Transform turned{.rotation = Euler(0.0f, sectorDeg * static_cast<float>(i), 0.0f)};
        blades.Append(Blade(radius, chord), turned);
        blur.Append(Smear(radius, sectorDeg), turned);
    }
    // The hub covers the inner ends of the blade rods, which all meet at the centre.
    blades.Paint(Palette::Graphite).Ellipsoid({}, Vec3(0.6f, 0.35f, 0.6f) * chord);
    return {blades.Build(), blur.Build()};
}

}  // namespace GravenfoldGames::ZAVT::Sample
