#include "Platform/Physics/Internal/Broadphase.h"

#include <cmath>

namespace GravenfoldGames::Detail {

void Broadphase::File(Shape& shape, btDbvtVolume room, const btVector3& velocity) {
    constexpr btScalar Slack = 0.5;      // m on every side
    constexpr btScalar LookAhead = 0.3;  // s of travel

    if (shape.body) {
        room.Expand({Slack, Slack, Slack});
        room.SignedExpand(velocity * LookAhead);
    }
    // Bounds that are not finite would corrupt the tree for every shape. Nothing can touch such a shape anyway.
    if (!std::isfinite(room.Lengths().length2())) room = btDbvtVolume::FromCR({0, 0, 0}, 0);

    // The room it leaves too: whatever kept the shape as near must hear of it before it can be removed far away.
    changes.Note(room);
    if (shape.leaf) {
        changes.Note(shape.leaf->volume);
        tree.update(shape.leaf, room);
    } else {
        shape.leaf = tree.insert(room, &shape);
    }
}

void Broadphase::Remove(Shape& shape) {
    changes.Note(shape.leaf->volume);
    tree.remove(std::exchange(shape.leaf, nullptr));
}

void Broadphase::Rebalance() {
    constexpr int PairUpBelow = 4;  // leaves; pairing them up is the better method, but cubic in their number
    if (tree.m_leaves <= 2 * leavesWhenBalanced) return;
    tree.optimizeTopDown(PairUpBelow);
    changes.NoteEverywhere();
    changes.FitTo(tree.m_leaves);
    leavesWhenBalanced = tree.m_leaves;
}

}  // namespace GravenfoldGames::Detail
