#pragma once

#include <vector>

#include "Host/Graphics/Environment.h"
#include "Host/Graphics/MeshQueue.h"
#include "Host/Graphics/Program.h"

namespace GravenfoldGames::Host {

/// Draws what the sun sees: one wide map of the scenery ahead, and a quarter of another for each of the nearest
/// vehicles. A quarter fits its vehicle tightly, so the shadow is as sharp from a great height as on the pad.
class ShadowPass {
public:
    explicit ShadowPass(const QualityProfile& profile);

    ShadowLayout Draw(DrawCalls& calls, MeshQueue& queue, const View& view, const Vec3& towardSun);

private:
    struct Map {
        Map(TextureUnit unit, int size);
        void Begin() const;

        Texture depth;
        Framebuffer framebuffer;
    };

    struct Vehicle {
        const SceneObject* root;
        float distance;  ///< m from the eye
        Vec2 low, high;  ///< m, its extent in sun space
    };

    void FindVehicles(const MeshQueue& queue);
    void DrawVehicles(DrawCalls& calls, MeshQueue& queue, const View& view);
    void DrawScenery(DrawCalls& calls, MeshQueue& queue, const View& view);
    Vec2 AcrossSunlight(const Vec3& point) const;
    Vec4 SquareAround(Vec2 middle, float halfWidth, int texels, const View& view) const;
    void DrawCasters(DrawCalls& calls, MeshQueue& queue, MeshInstance::Shadow kind, const Vec4& square) const;

    QualityProfile quality;
    Program program;
    Map vehicleMap, sceneryMap;
    std::vector<Vehicle> vehicles;
    ShadowLayout layout;
};

}  // namespace GravenfoldGames::Host
