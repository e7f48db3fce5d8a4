#include "Sample/Airfield/Farmland.h"

#include "Platform/Base/Random.h"
#include "Platform/Media/MeshBuilder.h"
#include "Platform/Media/MeshInstance.h"
#include "Platform/Physics/BoxCollider.h"
#include "Sample/Airfield/Layout.h"
#include "Sample/Palette.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

constexpr float PlotSide = Layout::PlainReach / PlotsToTheEdge;  // m

/// Four corners, clockwise. Nothing on the ground overlaps, so that each pixel of it is drawn once.
struct Plot {
    Vec3 a, b, c, d;

    /// The part between two shares of the way from side ab to side dc.
    Plot Slice(float from, float to) const {
        return {Lerp(a, d, from), Lerp(b, c, from), Lerp(b, c, to), Lerp(a, d, to)};
    }
    Vec3 Center() const { return (a + b + c + d) / 4.0f; }
    Plot Turned() const { return {b, c, d, a}; }
    void Draw(MeshBuilder& ground, const Color& color) const { ground.Paint(color).Quad(a, b, c, d); }
};

/// Rows of the plough or the mower. They are what tells a low pilot his speed.
void DrawRows(MeshBuilder& ground, const Plot& plot, const Color& color, int rows) {
    constexpr float DarkerRow = 0.93f;
    const float width = 1.0f / static_cast<float>(rows);
    for (int row = 0; row < rows; ++row) {
        plot.Slice(static_cast<float>(row) * width, static_cast<float>(row + 1) * width)
            .Draw(ground, Palette::Shaded(color, row % 2 == 0 ? 1.0f : DarkerRow));
    }
}

/// Nobody ploughs under trees or between houses.
bool IsMeadow(const Vec3& point) {
    constexpr float Margin = 100.0f;  // m
    const auto isNear = [&point](const Layout::Wood& wood) { return glm::distance(point, wood.center) < Margin; };
    const Vec3 fromVillage = glm::abs(point - Layout::VillageCenter);
    return std::ranges::any_of(Layout::Woods, isNear) ||
           (fromVillage.x < Layout::VillageReach.x && fromVillage.z < Margin);
}

/// Two fields of different crops, with a dark verge along two of the plot's sides.
void DrawFields(MeshBuilder& ground, Plot plot, Random& random) {
    constexpr float Verge = 0.02f;  // of the plot
    constexpr float RowsPerPlot = 16.0f;
    for (int side = 0; side < 2; ++side) {
        plot.Slice(0.0f, Verge).Draw(ground, Palette::Hedge);
        plot = plot.Slice(Verge, 1.0f).Turned();
    }
    if (random.Below(2) == 0) plot = plot.Turned();

    const float split = random.Between(0.3f, 0.7f);
    for (const auto& [from, to] : {std::pair{0.0f, split}, {split, 1.0f}}) {
        const Plot field = plot.Slice(from, to);
        const std::span<const Color> colors =
            IsMeadow(field.Center()) ? std::span<const Color>(Palette::Meadows) : Palette::Crops;
        DrawRows(ground, field, colors[random.Below(colors.size())], RoundHalfToEven((to - from) * RowsPerPlot));
    }
}

}  // namespace

bool IsOnAirfield(const Vec3& point) {
    return std::abs(point.x) <= Layout::AirfieldReach.x && std::abs(point.z) <= Layout::AirfieldReach.y;
}

Vec3 PlotCorner(int east, int north) {
    constexpr float MostAskew = 38.0f;  // m
    const Vec3 square = Vec3(east, 0.0f, north) * PlotSide;
    if (IsOnAirfield(square) || square.z == Layout::VillageCenter.z ||
        std::max(std::abs(east), std::abs(north)) == PlotsToTheEdge) {
        return square;
    }
    Random random(static_cast<std::uint64_t>(east * 100 + north));
    return square + ProjectOnPlane(random.InUnitBall(), Axis::Up) * MostAskew;
}

void AddFarmland(Scene& scene) {
    constexpr int MownRows = 20;
    constexpr float Depth = 20.0f;  // m

    MeshBuilder ground;
    Random random(7);
    for (int east = -PlotsToTheEdge; east < PlotsToTheEdge; ++east) {
        for (int north = -PlotsToTheEdge; north < PlotsToTheEdge; ++north) {
            const Plot plot{PlotCorner(east, north), PlotCorner(east, north + 1), PlotCorner(east + 1, north + 1),
                            PlotCorner(east + 1, north)};
            if (IsOnAirfield(plot.Center())) {
                DrawRows(ground, plot, Palette::Lawn, MownRows);
            } else {
                DrawFields(ground, plot, random);
            }
        }
    }

    SceneObject& object = scene.CreateObject("Ground");
    object.Add<MeshInstance>({.mesh = ground.Build(), .grain01 = 0.3f});
    object.Add<BoxCollider>(
        {.size = {2.0f * Layout::PlainReach, Depth, 2.0f * Layout::PlainReach}, .center = Axis::Down * (Depth / 2.0f)});
}

}  // namespace GravenfoldGames::ZAVT::Sample
