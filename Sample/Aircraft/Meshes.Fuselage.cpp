/*
 * Builds the meshes of the helicopter's fixed parts from a table of hull sections and simple
 * solids, in metres with y up and z forward. One set of four builders passes from step to step,
 * and a step adds each shape to the builder whose look it shares. Steps before the mirroring model
 * one half, at positive x, and later steps place their shapes whole. The pilot is built and
 * mirrored apart from these, and in the end every builder becomes one mesh.
 */
#include "Sample/Aircraft/Meshes.h"

#include <string_view>

#include "Platform/Media/MeshBuilder.h"
#include "Sample/Aircraft/Airframe.h"
#include "Sample/Palette.h"

// The right half is modelled and then mirrored. What is on one side only comes after that.

namespace GravenfoldGames::ZAVT::Sample {

namespace {

using Ring = MeshBuilder::Ring;

// Body and trim are never painted here, which leaves their colour to the livery. A step that adds
// fittings sets its paint first, because a colour holds until the next one.
struct Parts {
    MeshBuilder body, trim, glazing, fittings;
};

/// The hull's cross-section from roof to keel, in shares of its half-width and of its height.
constexpr Vec2 Profile[] = {{0.0f, 1.0f},   {0.42f, 0.98f}, {0.76f, 0.86f}, {0.96f, 0.62f}, {1.0f, 0.44f},
                            {0.98f, 0.31f}, {0.86f, 0.14f}, {0.52f, 0.02f}, {0.0f, 0.0f}};

// Stations run from nose to tail, with falling z. Nine profile points bound eight panels, so
// `panels` may hold at most eight letters; a ninth would read past the profile.
struct Station {
    float z, halfWidth, keel, roof;  ///< m
    std::string_view panels;         ///< from here to the next station, roof to keel: Body, Trim or glass (.)
};

// clang-format off
constexpr Station Hull[] = {
    { 2.30f, 0.00f, -0.36f, -0.36f, "BBBBBBBB"},  // nose
    { 2.20f, 0.30f, -0.56f, -0.16f, "BBBBTBBB"},
    { 1.98f, 0.52f, -0.68f,  0.06f, "....TBBB"},  // windscreen
    { 1.55f, 0.72f, -0.77f,  0.46f, "....TBBB"},
    { 1.05f, 0.82f, -0.80f,  0.72f, "BBBBTBBB"},  // its frame
    { 1.02f, 0.82f, -0.80f,  0.73f, "....TBBB"},  // front door and skylight
    { 0.60f, 0.85f, -0.80f,  0.80f, "BB..TBBB"},
    { 0.20f, 0.85f, -0.80f,  0.82f, "BBBBTBBB"},
    { 0.08f, 0.85f, -0.80f,  0.82f, "BB..TBBB"},  // rear door
    {-0.62f, 0.82f, -0.77f,  0.81f, "BBBBTBBB"},
    {-1.15f, 0.70f, -0.62f,  0.78f, "BBBBTBBB"},
    {-1.70f, 0.44f, -0.18f,  0.72f, "BBBBTBBB"},
    {-2.25f, 0.25f,  0.14f,  0.66f, "BBBBTBBB"},  // boom
    {-4.45f, 0.15f,  0.34f,  0.65f, "TTTTTTTT"},
    {-4.85f, 0.13f,  0.38f,  0.65f, "BBBBBBBB"},
    {-5.75f, 0.09f,  0.46f,  0.64f, "BBBBBBBB"},
    {-5.90f, 0.00f,  0.55f,  0.55f, ""},
};
// clang-format on

constexpr float CabinBack = -1.7f;  // m; the hull is lined ahead of this

// For the station at 0.60 m, row 4 gives x = 1.0 * 0.85 = 0.85 and y = -0.80 + 0.44 * 1.60 =
// -0.096.
Vec3 HullPoint(const Station& station, std::size_t row) {
    return {Profile[row].x * station.halfWidth, Lerp(station.keel, station.roof, Profile[row].y), station.z};
}

void AddHull(Parts& parts) {
    parts.glazing.Paint(Palette::Glazing);
    parts.fittings.Paint(Palette::Lining);
    for (std::size_t i = 0; i + 1 < std::size(Hull); ++i) {
        const Station &fore = Hull[i], &aft = Hull[i + 1];
        for (std::size_t row = 0; row < fore.panels.size(); ++row) {
            // At the nose and the tail end the width is 0 and keel equals roof, so all points of
            // that station coincide. The panels there narrow to triangles and close the hull
            // without a cap.
            const Ring panel{HullPoint(fore, row), HullPoint(fore, row + 1), HullPoint(aft, row + 1),
                             HullPoint(aft, row)};
            const char kind = fore.panels[row];
            (kind == 'B' ? parts.body : kind == 'T' ? parts.trim : parts.glazing).Polygon(panel);
            // The reversed corner order turns the lining's face into the cabin. Glass gets none,
            // or the pilot could not see out. The last lined stretch starts at -1.15, as -1.70 is
            // not ahead of the limit.
            if (kind != '.' && fore.z > CabinBack) parts.fittings.Quad(panel[0], panel[3], panel[2], panel[1]);
        }
    }
}

/// Down the middle of the glazing.
void AddWindscreenPost(MeshBuilder& fittings) {
    fittings.Paint(Palette::Graphite);
    for (std::size_t i = 0; i + 1 < std::size(Hull); ++i) {
        // The first letter is the panel beside the roof's centre line. It is glass at 1.98, 1.55
        // and 1.02, so the post leaves a gap at the frame between 1.05 and 1.02.
        if (Hull[i].panels.front() == '.')
            fittings.Cylinder(HullPoint(Hull[i], 0), HullPoint(Hull[i + 1], 0), 0.014f, 4);
    }
}

/// The section of a fin or a tailplane: a thin diamond along z, as thick as `across` is long to either side.
Ring Aerofoil(const Vec3& leadingEdge, float chord, const Vec3& across) {
    const Vec3 thickest = leadingEdge - Axis::Forward * (0.3f * chord);
    return {leadingEdge, thickest + across, leadingEdge - Axis::Forward * chord, thickest - across};
}

void AddTailplane(Parts& parts) {
    constexpr Vec3 Flat{0.0f, 0.035f, 0.0f}, Upright{0.025f, 0.0f, 0.0f};
    // The inner section lies at x = 0, where the mirrored half meets it. The plate at the tip has
    // its middle section at the same height, 0.5.
    parts.body.Loft({Aerofoil({0.0f, 0.5f, -3.75f}, 0.55f, Flat), Aerofoil({1.05f, 0.5f, -3.85f}, 0.42f, Flat)});
    parts.trim.Loft({Aerofoil({1.05f, 0.26f, -4.02f}, 0.28f, Upright), Aerofoil({1.05f, 0.5f, -3.78f}, 0.52f, Upright),
                     Aerofoil({1.05f, 0.86f, -4.1f}, 0.28f, Upright)});
}

void AddFin(Parts& parts) {
    constexpr Vec3 Thick{0.07f, 0.0f, 0.0f}, Thin{0.035f, 0.0f, 0.0f};
    // This ring ends the white body part and begins the trim, so the two meshes meet without a
    // gap. Change it here and both follow.
    const Ring shoulder = Aerofoil({0.0f, 1.42f, -5.66f}, 0.48f, Thin);
    parts.body.Loft(
        {Aerofoil({0.0f, -0.2f, -5.6f}, 0.32f, Thin), Aerofoil({0.0f, 0.55f, -5.1f}, 0.75f, Thick), shoulder});
    parts.trim.Loft({shoulder, Aerofoil({0.0f, 1.75f, -5.87f}, 0.38f, Thin)});
    parts.fittings.Paint(Palette::SignalRed).Ellipsoid({0.0f, 1.79f, -6.04f}, {0.05f, 0.07f, 0.08f}, 6);
    // Multiplying by (0, 1, 1) drops the hub's x, so the shaft starts in the middle of the fin and
    // runs straight out sideways to the hub.
    parts.fittings.Paint(Palette::Steel)
        .Cylinder(Airframe::TailHub * Vec3(0.0f, 1.0f, 1.0f), Airframe::TailHub, 0.05f, 6);
}

void AddSkid(MeshBuilder& fittings) {
    constexpr float Tube = 0.05f;  // m, radius
    // X and Y are the tube's centre line. Taking its radius off puts the outer edge at half the
    // track and the underside exactly at `SkidDrop` below the origin.
    constexpr float X = Airframe::SkidTrack / 2.0f - Tube;
    constexpr float Y = Tube - Airframe::SkidDrop;

    fittings.Paint(Palette::Graphite)
        .Cylinder({X, Y, -1.25f}, {X, Y, 1.65f}, Tube, 6)
        .Cylinder({X, Y, 1.63f}, {X, Y + 0.2f, 2.02f}, Tube, 6)
        .Paint(Palette::Steel);
    for (const float z : {-0.7f, 1.05f}) {
        const Vec3 knee{X - 0.16f, -0.82f, z};
        fittings.Cylinder({X, Y, z}, knee, 0.9f * Tube, 6).Cylinder(knee, {0.45f, -0.72f, z}, 0.9f * Tube, 6);
    }
}

void AddPowerPlant(Parts& parts) {
    // Base stays below the hull's roof, which falls to about 0.69 at z = -2.0, so the cowling's
    // lower edge is sunk in the hull all along.
    const auto section = [](float z, float halfWidth, float top) {
        constexpr float Base = 0.62f;
        return Ring{{-halfWidth, Base, z},       {-halfWidth, top - 0.14f, z}, {-0.55f * halfWidth, top, z},
                    {0.55f * halfWidth, top, z}, {halfWidth, top - 0.14f, z},  {halfWidth, Base, z}};
    };
    parts.trim.Loft({section(0.6f, 0.2f, 0.8f), section(0.3f, 0.38f, 1.16f), section(-0.9f, 0.42f, 1.24f),
                     section(-1.5f, 0.28f, 1.14f), section(-2.0f, 0.12f, 0.77f)},
                    MeshBuilder::Ends::Open);

    // The pipe rises backward to its mouth. The dark cylinder inside runs to 1.02 of its length of
    // 0.52 m, about 1 cm past the mouth, so that the steel end does not cover it.
    const Vec3 pipeRoot = Airframe::ExhaustMouth + Vec3(0.0f, -0.14f, 0.5f);
    parts.fittings.Paint(Palette::Steel)
        .Taper(pipeRoot, Airframe::ExhaustMouth, 0.13f, 0.16f)
        .Cylinder({0.0f, 1.1f, 0.0f}, Airframe::MainHub, 0.06f)
        .Paint(Palette::Graphite)
        .Cylinder(pipeRoot, Lerp(pipeRoot, Airframe::ExhaustMouth, 1.02f), 0.12f)
        .Taper({0.0f, 1.15f, 0.0f}, {0.0f, 1.36f, 0.0f}, 0.24f, 0.15f)
        .Box({0.0f, 0.95f, -0.55f}, {0.85f, 0.16f, 0.5f});  // the air intakes, showing on both sides
}

// Mirroring makes the second seat. The rear panel is 2X wide about X, so it reaches from the
// middle outward and joins its mirror image there.
void AddSeat(MeshBuilder& fittings) {
    constexpr float X = Airframe::PilotEye.x;
    fittings.Paint(Palette::Leather)
        .Box({X, -0.47f, 0.7f}, {0.48f, 0.12f, 0.55f})
        .Box({X, -0.12f, 0.36f}, {0.46f, 0.74f, 0.1f}, Euler(-8.0f, 0.0f, 0.0f))
        .Box({X, -0.2f, -0.62f}, {2.0f * X, 0.7f, 0.12f});
}

/// Low and narrow, so that the pad stays in sight beside it on an approach.
void AddConsole(MeshBuilder& fittings) {
    constexpr float DialRadius = 0.045f;
    MeshBuilder panel;
    panel.Paint(Palette::Graphite)
        .Box({0.0f, 0.0f, 0.1f}, {0.62f, 0.26f, 0.2f})
        .Box({0.0f, 0.14f, 0.07f}, {0.66f, 0.02f, 0.26f})
        .Box({0.0f, -0.3f, 0.08f}, {0.24f, 0.36f, 0.2f});
    for (const float y : {0.055f, -0.06f}) {
        for (const float x : {-0.21f, -0.07f, 0.07f, 0.21f}) {
            // The needle is turned while the dial still lies flat, and then the dial is stood up
            // to face the pilot, 4 mm in front of the panel. The angle comes from the position, so
            // all eight read differently: the first shows 400 * (-0.21 + 0.055) = -62 degrees.
            panel.Append(MeshBuilder()
                             .Paint(Palette::Steel)
                             .Disc({}, DialRadius, 0.86f * DialRadius, 12)
                             .Paint(Palette::WhitePaint)
                             .Patch({0.0f, 0.0f, 0.014f}, {0.005f, 0.036f}),
                         {{x, y, -0.004f}, Euler(-90.0f, 0.0f, 0.0f) * Euler(0.0f, 400.0f * (x + y), 0.0f)});
        }
    }
    fittings.Append(panel, {{0.0f, -0.08f, 1.52f}, Euler(15.0f, 0.0f, 0.0f)});
}

/// The helmet surrounds the cockpit camera, which sees nothing of it from inside.
MeshBuilder Pilot() {
    constexpr Vec3 Head = Airframe::PilotEye;
    // The limbs are mirrored about the head's own middle before they are moved to the seat.
    // Mirrored after the move, the second arm and leg would land across the cabin.
    MeshBuilder limbs;
    limbs.Paint(Palette::FlightSuit)
        .Cylinder({0.2f, -0.26f, -0.06f}, {0.16f, -0.58f, 0.28f}, 0.05f, 6)
        .Cylinder({0.1f, -0.74f, 0.0f}, {0.13f, -0.68f, 0.48f}, 0.075f, 6)
        .Cylinder({0.13f, -0.68f, 0.48f}, {0.12f, -1.0f, 0.8f}, 0.06f, 6)
        .Mirror();
    return MeshBuilder()
        .Append(limbs, {Head})
        .Paint(Palette::FlightSuit)
        .Box(Head + Vec3(0.0f, -0.48f, -0.09f), {0.38f, 0.6f, 0.2f})
        .Paint(Palette::WhitePaint)
        .Ellipsoid(Head + Vec3(0.0f, -0.02f, -0.03f), Vec3(0.15f));
}

void AddNavigationLamps(MeshBuilder& fittings) {
    // Each lamp's centre lies just outside the tip plate, whose face is at 1.05 + 0.025 = 1.075.
    fittings.Paint(Palette::SignalRed).Ellipsoid({-1.09f, 0.5f, -3.95f}, Vec3(0.05f), 6);
    fittings.Paint(Palette::SignalGreen).Ellipsoid({1.09f, 0.5f, -3.95f}, Vec3(0.05f), 6);
}

}  // namespace

FuselageMeshes ModelFuselage() {
    Parts parts;
    AddHull(parts);
    AddTailplane(parts);
    AddSkid(parts.fittings);
    AddSeat(parts.fittings);
    // Mirroring copies whatever a builder holds by now. Lamps added earlier would show both
    // colours on both sides, and the windscreen post would be doubled in place.
    for (MeshBuilder* half : {&parts.body, &parts.trim, &parts.glazing, &parts.fittings}) half->Mirror();

    AddWindscreenPost(parts.fittings);
    AddFin(parts);
    AddPowerPlant(parts);
    AddConsole(parts.fittings);
    AddNavigationLamps(parts.fittings);
    // The members are filled by position and share one type, so a swapped pair would still
    // compile.
    return {parts.body.Build(), parts.trim.Build(), parts.glazing.Build(), parts.fittings.Build(), Pilot().Build()};
}

}  // namespace GravenfoldGames::ZAVT::Sample
