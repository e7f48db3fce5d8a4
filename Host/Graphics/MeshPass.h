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

    /// Decides, once a frame, which quads of the thin markings each slice draws: those it sees, as they are, and
    /// beyond the slice nearest the eye also those thinner than a pixel, widened to one and faded over what is opaque.
    /// Thin markings are drawn only as they are at a level that spends nothing on them, and in that slice, a few
    /// metres deep, where none is thinner than a pixel.
    void SortThinMarkings(MeshQueue& queue, const View& view, Pixels pictureSize);

private:
    using Part = MeshQueue::Part;

    template <class Choice>
    void Draw(DrawCalls& calls, MeshQueue& queue, Choice chosen, Part thinPart, bool vehicleShadows,
              bool blended = false);
    const Program& ProgramFor(const MeshInstance::Settings& look, bool vehicleShadows, bool widened, bool blended);

    QualityProfile quality;

    /// One for each mix of features, made when first needed: a software rasteriser pays for branches not taken.
    std::array<std::optional<Program>, 64> programs;
};

}  // namespace GravenfoldGames::Host
