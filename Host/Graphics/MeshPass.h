#pragma once

#include <optional>

#include "Host/Graphics/MeshQueue.h"
#include "Host/Graphics/Program.h"
#include "Host/Graphics/QualityProfile.h"
#include "Host/Graphics/ShadowPass.h"

namespace GravenfoldGames::Host {

/// Draws meshes in sunlight, shadow and haze.
class MeshPass {
public:
    explicit MeshPass(const QualityProfile& profile) : quality(profile) {}

    /// Only where the shadows of vehicles can fall does a pixel look them up.
    void DrawOpaque(DrawCalls& calls, MeshQueue& queue, const View& view, const Slice& slice,
                    const VehicleShadowReach& vehicleShadows);
    void DrawTranslucent(DrawCalls& calls, MeshQueue& queue, const View& view, const Slice& slice);

private:
    template <class Choice>
    void Draw(DrawCalls& calls, MeshQueue& queue, Choice chosen, bool vehicleShadows, bool blended = false);
    const Program& ProgramFor(const MeshInstance::Settings& look, bool vehicleShadows, bool blended);

    QualityProfile quality;

    /// Where thin markings are drawn as any mesh is: at a level that spends nothing on them, and in the slice nearest
    /// the eye, a few metres deep, where no marking is thinner than a pixel.
    bool thinAsItIs = false;

    /// One for each mix of features, made when first needed: a software rasteriser pays for branches not taken.
    std::array<std::optional<Program>, 48> programs;
};

}  // namespace GravenfoldGames::Host
