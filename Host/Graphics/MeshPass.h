#pragma once

#include <optional>

#include "Host/Graphics/MeshQueue.h"
#include "Host/Graphics/Program.h"
#include "Host/Graphics/QualityProfile.h"

namespace GravenfoldGames::Host {

/// Draws meshes in sunlight, shadow and haze.
class MeshPass {
public:
    enum class Kind { Opaque, Translucent };

    explicit MeshPass(const QualityProfile& profile) : quality(profile) {}

    void Draw(DrawCalls& calls, MeshQueue& queue, const View& view, const Slice& slice, Kind kind);

private:
    const Program& ProgramFor(const MeshInstance::Settings& look);

    QualityProfile quality;

    /// One for each mix of features, made when first needed: a software rasteriser pays for branches not taken.
    std::array<std::optional<Program>, 8> programs;
};

}  // namespace GravenfoldGames::Host
