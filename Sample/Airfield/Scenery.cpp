/*
 * Sorts props into squares of the map by where they stand. Place merges a prop's triangles into
 * its square's builder and hangs its colliders on that square's object at once, so props are solid
 * before Show has built a single mesh.
 */
#include "Sample/Airfield/Scenery.h"

#include "Platform/Media/MeshInstance.h"
#include "Platform/Physics/BoxCollider.h"

namespace GravenfoldGames::ZAVT::Sample {

Prop& Prop::Block(const Color& color, const Vec3& center, const Vec3& size, const Quat& rotation) {
    mesh.Paint(color).Box(center, size, rotation);
    solids.push_back({center, rotation, size});
    return *this;
}

void Scenery::Place(const Prop& prop, const Transform& placement) {
    Square& square = SquareAt(placement.position);
    square.mesh.Append(prop.mesh, placement);

    for (const Transform& solid : prop.solids) {
        // Only a box that is turned needs an object of its own.
        const Transform box = placement * solid;
        if (box.rotation == IdentityRotation) {
            square.object->Add<BoxCollider>({.size = box.scale, .center = box.position});
        } else {
            square.object->CreateChild("Solid", box).Add<BoxCollider>();
        }
    }
}

// Call this once: each call adds another MeshInstance to every square.
void Scenery::Show() const {
    for (const auto& [place, square] : squares) {
        square.object->Add<MeshInstance>({.mesh = square.mesh.Build(), .shadow = MeshInstance::Shadow::Scenery});
    }
}

Scenery::Square& Scenery::SquareAt(const Vec3& position) {
    constexpr float Side = 420.0f;  // m
    // Squares are centred on multiples of the side: x = 500 gives 1.19, so column 1, and x = -100
    // gives column 0. Height plays no part.
    Square& square = squares[{RoundHalfToEven(position.x / Side), RoundHalfToEven(position.z / Side)}];
    if (!square.object) square.object = scene.CreateObject("Scenery");
    return square;
}

}  // namespace GravenfoldGames::ZAVT::Sample
