#include "Runtime/Core/ZAVT_BoundaryZone.h"

#include "Runtime/Core/ZAVT_Helicopter.h"

namespace GravenfoldGames::ZAVT {

ZAVT_BoundaryZone::ZAVT_BoundaryZone(Settings authored) : settings(authored) {
    constexpr std::size_t UsualVisitorCount = 4;
    trackedBodies.reserve(UsualVisitorCount);
}

void ZAVT_BoundaryZone::OnEdit() {
    Object().Find<BoxCollider>()->SetTrigger(true);
}

void ZAVT_BoundaryZone::OnOverlapBegin(BoxCollider& visitor) {
    RigidBody* body = visitor.Body();
    if (!IsActiveAndEnabled() || !body) return;

    if (const auto tracked = FindTracked(body); tracked != trackedBodies.end()) {
        ++tracked->collidersInside;
    } else if (auto* helicopter = body->Object().Find<ZAVT_Helicopter>()) {
        trackedBodies.push_back({body, 1});
        helicopter->NotifyBoundaryEnter(this);
    }
}

void ZAVT_BoundaryZone::OnOverlapEnd(BoxCollider& visitor) {
    const auto tracked = FindTracked(visitor.Body());
    if (tracked != trackedBodies.end() && --tracked->collidersInside <= 0) trackedBodies.erase(tracked);
}

std::vector<ZAVT_BoundaryZone::TrackedBody>::iterator ZAVT_BoundaryZone::FindTracked(const RigidBody* body) {
    std::erase_if(trackedBodies, [](const TrackedBody& tracked) { return !tracked.body; });
    return std::ranges::find(trackedBodies, body, [](const TrackedBody& tracked) { return tracked.body.Get(); });
}

}  // namespace GravenfoldGames::ZAVT
