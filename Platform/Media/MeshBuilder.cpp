/*
 * Turns shapes into a flat list of coloured triangles. Solids are described as rings of corners
 * that Loft skins, and faces as fans or quads; all of it, appended copies included, ends in Add,
 * which drops triangles without area and computes the normals. Shapes lean on that: a cone is a
 * taper whose far ring has shrunk to a point, and its collapsed triangles simply vanish. The order
 * of corners decides which way a face looks, so it must survive any change here.
 */
#include "Platform/Media/MeshBuilder.h"

#include <numeric>
#include <stdexcept>

namespace GravenfoldGames {

namespace {

using Ring = MeshBuilder::Ring;

Vec3 CenterOf(const Ring& ring) {
    return std::accumulate(ring.begin(), ring.end(), Vec3(0.0f)) / static_cast<float>(ring.size());
}

/// Points out of the ring's front, and is twice as long as its area is large.
Vec3 AreaVector(const Ring& ring) {
    Vec3 sum{0.0f};
    // A 2 by 2 square gives two cross products of length 4, in sum 8, twice its area.
    for (std::size_t i = 2; i < ring.size(); ++i) sum += glm::cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    return sum;
}

/// Whether the sections' fronts look from the first section toward the last.
bool FaceAlongTheLoft(const std::vector<Ring>& sections) {
    float volume = 0.0f;
    for (std::size_t i = 1; i < sections.size(); ++i) {
        const Vec3 advance = CenterOf(sections[i]) - CenterOf(sections[i - 1]);
        // Larger sections weigh more, and one shrunk to a point adds no area, so a cone's base
        // decides for it.
        volume += glm::dot(AreaVector(sections[i - 1]) + AreaVector(sections[i]), advance);
    }
    return volume >= 0.0f;
}

}  // namespace

Ring MeshBuilder::Ellipse(const Vec3& center, const Vec3& halfAxisA, const Vec3& halfAxisB, int sides) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        // Four sides put the corners at 45, 135, 225 and 315 degrees.
        const float angle = 360.0f * DegToRad * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        ring.push_back(center + halfAxisA * std::cos(angle) + halfAxisB * std::sin(angle));
    }
    return ring;
}

MeshBuilder& MeshBuilder::Paint(const Color& color) {
    paint = color;
    return *this;
}

MeshBuilder& MeshBuilder::Triangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    Add({a, {}, paint}, {b, {}, paint}, {c, {}, paint});
    return *this;
}

MeshBuilder& MeshBuilder::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    return Triangle(a, b, c).Triangle(a, c, d);
}

MeshBuilder& MeshBuilder::Polygon(const Ring& corners) {
    for (std::size_t i = 2; i < corners.size(); ++i) Triangle(corners[0], corners[i - 1], corners[i]);
    return *this;
}

MeshBuilder& MeshBuilder::Patch(const Vec3& center, const Vec2& size) {
    const Vec3 x = Axis::Right * size.x * 0.5f;
    const Vec3 z = Axis::Forward * size.y * 0.5f;
    return Quad(center - x - z, center - x + z, center + x + z, center + x - z);
}

MeshBuilder& MeshBuilder::Disc(const Vec3& center, float radius, float innerRadius, int sides) {
    // Running from forward to right makes the faces look up. Without a hole the inner ring is a
    // single point, and one triangle of each quad drops out.
    const Ring outer = Ellipse(center, Axis::Forward * radius, Axis::Right * radius, sides);
    const Ring inner = Ellipse(center, Axis::Forward * innerRadius, Axis::Right * innerRadius, sides);
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        Quad(inner[i], outer[i], outer[next], inner[next]);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Box(const Vec3& center, const Vec3& size, const Quat& rotation) {
    // Half the size as scale maps corners at -1 and 1 onto the faces of the box.
    const Transform frame{center, rotation, size * 0.5f};
    const auto end = [&frame](float z) {
        return Ring{frame.TransformPoint({-1, -1, z}), frame.TransformPoint({1, -1, z}),
                    frame.TransformPoint({1, 1, z}), frame.TransformPoint({-1, 1, z})};
    };
    return Loft({end(-1.0f), end(1.0f)});
}

MeshBuilder& MeshBuilder::Cylinder(const Vec3& from, const Vec3& to, float radius, int sides) {
    return Taper(from, to, radius, radius, sides);
}

// With eight sides 14 triangles remain: 8 on the flank and 6 in the base.
MeshBuilder& MeshBuilder::Cone(const Vec3& base, const Vec3& tip, float radius, int sides) {
    return Taper(base, tip, radius, 0.0f, sides);
}

MeshBuilder& MeshBuilder::Taper(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, int sides) {
    const Transform along{.rotation = LookRotation(to - from)};
    return Loft({Ellipse(from, along.Right() * fromRadius, along.Up() * fromRadius, sides),
                 Ellipse(to, along.Right() * toRadius, along.Up() * toRadius, sides)});
}

MeshBuilder& MeshBuilder::Ellipsoid(const Vec3& center, const Vec3& radii, int sides) {
    // Eight sides give 4 bands, so 5 rings at 0, 45, 90, 135 and 180 degrees. The two at the poles
    // are points and need no caps.
    const int bands = std::max(sides / 2, 2);
    std::vector<Ring> parallels;
    for (int i = 0; i <= bands; ++i) {
        const float angle = 180.0f * DegToRad * static_cast<float>(i) / static_cast<float>(bands);
        const Vec3 girth = i == bands ? Vec3(0.0f) : radii * std::sin(angle);  // the sine of a rounded pi is not 0
        parallels.push_back(
            Ellipse(center + Axis::Up * radii * std::cos(angle), Axis::Right * girth, Axis::Forward * girth, sides));
    }
    return Loft(parallels, Ends::Open);
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Ring>& sections, Ends ends) {
    const auto fits = [&sections](const Ring& ring) { return ring.size() >= 3 && ring.size() == sections[0].size(); };
    if (sections.size() < 2 || !std::ranges::all_of(sections, fits)) {
        throw std::invalid_argument("A loft needs two or more sections with the same number of corners");
    }

    std::vector<Ring> rings = sections;
    // Reversing the sections flips the direction of travel but not the way the rings face, so the
    // quads below look outward for either winding.
    if (!FaceAlongTheLoft(rings)) std::ranges::reverse(rings);

    const std::size_t corners = rings[0].size();
    for (std::size_t r = 1; r < rings.size(); ++r) {
        for (std::size_t i = 0; i < corners; ++i) {
            const std::size_t next = (i + 1) % corners;
            Quad(rings[r - 1][i], rings[r - 1][next], rings[r][next], rings[r][i]);
        }
    }
    // The first ring is walked backwards so that its cap looks away from the body.
    if (ends == Ends::Closed) Polygon({rings.front().rbegin(), rings.front().rend()}).Polygon(rings.back());
    return *this;
}

MeshBuilder& MeshBuilder::Append(const MeshBuilder& part, const Transform& placement) {
    // An odd number of negative factors turns faces inside out, which swapping two corners undoes:
    // (-1, 1, 1) swaps, while (-1, -1, 1) is a half turn and does not.
    const bool mirrored = placement.scale.x * placement.scale.y * placement.scale.z < 0.0f;
    // The normal stays empty because Add computes it anew from the placed corners.
    const auto placed = [&](std::size_t i) {
        return Mesh::Vertex{placement.TransformPoint(part.vertices[i].position), {}, part.vertices[i].color};
    };
    // By index and up to a fixed count, because the part may be this very builder.
    for (std::size_t i = 0, count = part.vertices.size(); i < count; i += 3) {
        Add(placed(i), placed(i + (mirrored ? 2 : 1)), placed(i + (mirrored ? 1 : 2)));
    }
    return *this;
}

MeshBuilder& MeshBuilder::Mirror() {
    return Append(*this, {.scale = {-1.0f, 1.0f, 1.0f}});
}

MeshBuilder& MeshBuilder::PaintCorners(const std::function<Color(const Vec3&)>& colorAt) {
    for (Mesh::Vertex& vertex : vertices) vertex.color = colorAt(vertex.position);
    return *this;
}

void MeshBuilder::Add(Mesh::Vertex a, Mesh::Vertex b, Mesh::Vertex c) {
    const Vec3 area = glm::cross(b.position - a.position, c.position - a.position);
    // Negated so that NaN is dropped as well as a zero area, which could not be normalized.
    if (!(LengthSquared(area) > 0.0f)) return;

    a.normal = b.normal = c.normal = glm::normalize(area);
    vertices.insert(vertices.end(), {a, b, c});
}

}  // namespace GravenfoldGames
