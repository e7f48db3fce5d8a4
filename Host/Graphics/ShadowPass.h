#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Host/Graphics/Environment.h"
#include "Host/Graphics/MeshQueue.h"
#include "Host/Graphics/Program.h"

namespace GravenfoldGames::Host {

/// Where the vehicles' shadows can fall in one frame: on what, and within which rectangle of the picture.
struct VehicleShadowReach {
    Mat4 toSunSpace{1.0f};
    std::array<Vec4, ShadowLayout::MaxVehicles> squares{};  ///< as in the layout
    Pixels picture{0};
    Pixels low{0}, high{0};  ///< pixels from the bottom left; the rectangle is empty unless low < high

    bool IsEmpty() const { return !glm::all(glm::lessThan(low, high)); }
    float ShareOfPicture() const;
    bool MayFallOn(const Bounds& bounds) const;
};

/// Draws what the sun sees: one wide map of the scenery ahead, and a quarter of another for each of the nearest
/// vehicles. A quarter fits its vehicle tightly, so the shadow is as sharp from a great height as on the pad.
///
/// Scenery stays put, so its map is drawn again only when the sun, the scenery or the ground that the view needs has
/// changed. Vehicles are drawn in every frame.
class ShadowPass {
public:
    explicit ShadowPass(const QualityProfile& profile);

    ShadowLayout Draw(DrawCalls& calls, MeshQueue& queue, const View& view, const Vec3& towardSun);

    /// Where the shadows of the vehicles drawn last can fall, in a picture of that size.
    VehicleShadowReach ReachOfVehicles(const MeshQueue& queue, const View& view, Pixels picture) const;

private:
    struct Map {
        Map(TextureUnit unit, int size);
        void Begin() const;

        Texture depth;
        Framebuffer framebuffer;
    };

    /// A mesh in the scenery map, where it was when the map was drawn.
    struct Caster {
        const MeshInstance* instance;
        std::shared_ptr<const Mesh> mesh;  ///< held, so that no other mesh can take its address
        Transform pose;

        bool operator==(const Caster& other) const;
    };

    /// What the scenery map shows. Its square is measured from the eye that it was drawn for.
    struct SceneryMap {
        Vec3 eye;
        Vec3 towardSun;
        Vec4 square;
        std::vector<Caster> casters;
    };

    struct Vehicle {
        const SceneObject* root;
        float distance;  ///< m from the eye
        Vec2 low, high;  ///< m, its extent across the sunlight
        float top;       ///< m, along the sunlight to its part nearest the sun
    };

    void FindVehicles(const MeshQueue& queue);
    void DrawVehicles(DrawCalls& calls, MeshQueue& queue, const View& view);
    void DrawScenery(DrawCalls& calls, MeshQueue& queue, const View& view, const Vec3& towardSun);
    Vec4 SceneryMapWanted(const MeshQueue& queue, const View& view) const;
    void ListSceneryCasters(const MeshQueue& queue);
    bool SceneryMapServes(const Vec4& wanted, const Vec3& towardSun, const View& view) const;
    /// Where the scenery map lies in sun space, measured from the eye now.
    Vec4 SceneryMapFrom(const Vec3& eye) const;
    Vec3 InSunSpace(const Vec3& point) const;
    Vec2 AcrossSunlight(const Vec3& point) const;
    Vec4 SquareAround(Vec2 middle, float halfWidth, int texels, const View& view) const;
    void DrawCasters(DrawCalls& calls, MeshQueue& queue, MeshInstance::Shadow kind, const Vec4& square) const;

    QualityProfile quality;
    Program program;
    Map vehicleMap, sceneryMap;
    std::vector<Vehicle> vehicles;
    std::vector<Caster> sceneryCasters;  ///< of this frame
    std::optional<SceneryMap> drawnScenery;
    ShadowLayout layout;
};

}  // namespace GravenfoldGames::Host
