/*
 * Turns collider overlaps into one notification per helicopter entry. Two parallel lists pair each
 * body with its count of overlapping colliders; the first overlap adds an entry and notifies the
 * hub, and the last one to end removes it.
 */
#include "Runtime/Core/ZAVT_BoundaryZone.h"

#include "Runtime/Core/ZAVT_Helicopter.h"

namespace GravenfoldGames::ZAVT {

ZAVT_BoundaryZone::ZAVT_BoundaryZone(Settings authored) : settings(authored) {
    constexpr std::size_t UsualVisitorCount = 4;
    trackedBodies.reserve(UsualVisitorCount);
    trackedCounts.reserve(UsualVisitorCount);
}

void ZAVT_BoundaryZone::OnEdit() {
    Object().Find<BoxCollider>()->SetTrigger(true);
}

void ZAVT_BoundaryZone::OnDisable() {
    trackedBodies.clear();
    trackedCounts.clear();
}

void ZAVT_BoundaryZone::OnOverlapBegin(BoxCollider&, const Ref<RigidBody>& body) {
    if (!IsActiveAndEnabled() || !body) return;

    if (const int index = IndexOfTracked(body.Get()); index >= 0) {
        // Two colliders of one body bring the count to 2 with a single notification; the body is
        // forgotten only when both have left.
        ++trackedCounts[index];
    } else if (auto* helicopter = body->Object().Find<ZAVT_Helicopter>()) {
        trackedBodies.emplace_back(body);
        trackedCounts.push_back(1);
        // The body is already recorded here, so an overlap raised during the call would only be
        // counted.
        helicopter->NotifyBoundaryEnter(this);
    }
}

void ZAVT_BoundaryZone::OnOverlapEnd(BoxCollider&, const Ref<RigidBody>& body) {
    const int index = IndexOfTracked(body.Get());
    if (index >= 0 && --trackedCounts[index] <= 0) Forget(index);
}

int ZAVT_BoundaryZone::IndexOfTracked(const RigidBody* body) {
    // Walking backwards lets `Forget` erase an entry without shifting those still to be visited.
    for (int index = static_cast<int>(trackedBodies.size()) - 1; index >= 0; --index) {
        if (!trackedBodies[index]) {
            Forget(index);
        } else if (trackedBodies[index].Get() == body) {
            return index;
        }
    }
    return -1;
}

void ZAVT_BoundaryZone::Forget(int index) {
    trackedBodies.erase(trackedBodies.begin() + index);
    trackedCounts.erase(trackedCounts.begin() + index);
}

}  // namespace GravenfoldGames::ZAVT
