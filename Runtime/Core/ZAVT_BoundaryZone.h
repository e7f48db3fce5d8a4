#pragma once

#include <vector>

#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Contact.h"

namespace GravenfoldGames::ZAVT {

/// A trigger volume that tells a helicopter's hub when the aircraft comes in: once for each entry, however many
/// colliders it has. What follows is up to the subscribers of `ZAVT_Helicopter::OnBoundaryEnter`.
///
/// Added while the scene is being edited, it makes its collider a trigger. In a running world that is the caller's job.
class ZAVT_BoundaryZone final : public Component, public TriggerListener {
public:
    using Required = BoxCollider;

    enum class ZoneType { Water = 0, OutOfBounds = 1 };

    struct Settings {
        ZoneType zoneType = ZoneType::OutOfBounds;
    };

    explicit ZAVT_BoundaryZone(Settings authored);

    ZoneType Type() const { return settings.zoneType; }

private:
    void OnEdit() override;
    void OnDisable() override;
    void OnOverlapBegin(BoxCollider& visitor, const Ref<RigidBody>& body) override;
    void OnOverlapEnd(BoxCollider& visitor, const Ref<RigidBody>& body) override;

    /// -1 for a body that is not inside. Forgets the destroyed bodies that it passes.
    int IndexOfTracked(const RigidBody* body);
    void Forget(int index);

    Settings settings;
    std::vector<Ref<RigidBody>> trackedBodies;
    std::vector<int> trackedCounts;  ///< how many colliders of each of them are inside
};

}  // namespace GravenfoldGames::ZAVT
