#pragma once

#include <vector>

#include "Host/Graphics/Program.h"
#include "Host/Graphics/QualityProfile.h"
#include "Host/Graphics/View.h"

namespace GravenfoldGames::Host {

/// Draws particles as soft puffs that face the eye, and thin out where they meet the ground or anything else.
class ParticlePass {
public:
    explicit ParticlePass(const QualityProfile& quality);

    void Gather(const Stage& stage, const View& view);
    bool IsEmpty() const { return puffs.empty(); }

    /// Needs the scene's depth in its texture.
    void Draw(DrawCalls& calls) const;

private:
    struct Puff {
        Vec4 centerAndRadius, color;
        Vec4 aheadAndAge;  ///< m along the line of sight; 0..1; a number of its own
    };

    Program program;
    Buffer buffer;
    VertexArray vertexArray;
    std::vector<Puff> puffs;  ///< from far to near
};

}  // namespace GravenfoldGames::Host
