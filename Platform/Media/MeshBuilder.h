#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Media/Mesh.h"
#include "Platform/Scene/Transform.h"

namespace GravenfoldGames {

/// Models a mesh in code:
///
///     MeshBuilder()
///         .Paint(bark).Cylinder({0, 0, 0}, {0, 2, 0}, 0.3f)
///         .Paint(leaves).Cone({0, 2, 0}, {0, 7, 0}, 2)
///         .Build()
///
/// The front of a face is the side from which its corners run clockwise. Solids always face outward.
class MeshBuilder {
public:
    /// The outline of a convex cross-section.
    using Ring = std::vector<Vec3>;

    /// An ellipse of `sides` corners around `center`, given by its two half-axes. The first corner lies half a side
    /// past the first axis, so with four, eight or twelve sides it has a flat top, bottom and flanks.
    static Ring Ellipse(const Vec3& center, const Vec3& halfAxisA, const Vec3& halfAxisB, int sides);

    /// Sets the colour of what is added from now on.
    MeshBuilder& Paint(const Color& color);

    // Faces. Those without area are left out.

    MeshBuilder& Triangle(const Vec3& a, const Vec3& b, const Vec3& c);
    MeshBuilder& Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
    MeshBuilder& Polygon(const Ring& corners);

    /// A level rectangle that faces up. `size` is along x and z.
    MeshBuilder& Patch(const Vec3& center, const Vec2& size);

    /// A level disc that faces up, with a hole if `innerRadius` is above 0.
    MeshBuilder& Disc(const Vec3& center, float radius, float innerRadius = 0.0f, int sides = 24);

    // Solids

    MeshBuilder& Box(const Vec3& center, const Vec3& size, const Quat& rotation = IdentityRotation);
    MeshBuilder& Cylinder(const Vec3& from, const Vec3& to, float radius, int sides = 8);
    MeshBuilder& Cone(const Vec3& base, const Vec3& tip, float radius, int sides = 8);
    MeshBuilder& Taper(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, int sides = 8);
    MeshBuilder& Ellipsoid(const Vec3& center, const Vec3& radii, int sides = 8);

    enum class Ends { Closed, Open };

    /// A skin over cross-sections, whose corners may run either way round as long as all agree. Throws unless there are
    /// at least two, with the same number of corners.
    MeshBuilder& Loft(const std::vector<Ring>& sections, Ends ends = Ends::Closed);

    // Working on what is there

    /// Adds a copy of another model, in its own colours. A negative scale mirrors it properly.
    MeshBuilder& Append(const MeshBuilder& part, const Transform& placement = {});

    /// Adds the mirror image of everything so far, left for right.
    MeshBuilder& Mirror();

    /// Gives every corner the colour for its position, as for a gradient.
    MeshBuilder& PaintCorners(const std::function<Color(const Vec3& position)>& colorAt);

    std::shared_ptr<const Mesh> Build() const { return std::make_shared<Mesh>(vertices); }

private:
    void Add(Mesh::Vertex a, Mesh::Vertex b, Mesh::Vertex c);

    std::vector<Mesh::Vertex> vertices;
    Color paint{};
};

}  // namespace GravenfoldGames
