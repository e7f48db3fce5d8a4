#pragma once

#include "Platform/Physics/Internal/ChangeMap.h"
#include "Platform/Physics/Internal/Shape.h"

namespace GravenfoldGames::Detail {

/// Whether two boxes overlap or touch: Bullet's `Intersect`, with the level axes asked first. The world is wide and
/// low, so most boxes that miss each other lie apart across the ground, and are told apart a test or two sooner.
inline bool Meet(const btDbvtVolume& a, const btDbvtVolume& b) {
    const btVector3 &aMin = a.Mins(), &aMax = a.Maxs(), &bMin = b.Mins(), &bMax = b.Maxs();
    return aMin.x() <= bMax.x() && aMax.x() >= bMin.x() && aMin.z() <= bMax.z() && aMax.z() >= bMin.z() &&
           aMin.y() <= bMax.y() && aMax.y() >= bMin.y();
}

/// Finds the shapes near a place. A moving shape is filed with room to spare, so that most steps leave the tree alone.
class Broadphase {
public:
    /// Notes each change of the tree in `changes`.
    explicit Broadphase(ChangeMap& changeMap) : changes(changeMap) {}

    /// Files a shape, or files it again if it has outgrown its room. Answers whether it did either.
    bool Update(Shape& shape, const btVector3& velocity) {
        // Asked of every moving shape each step, and mostly answered here.
        const btDbvtVolume bounds = shape.Bounds();
        if (shape.leaf && shape.leaf->volume.Contain(bounds)) return false;
        File(shape, bounds, velocity);
        return true;
    }
    void Remove(Shape& shape);

    /// Shapes that were added in the order of their places make a lopsided tree. This rebuilds it if it has doubled.
    void Rebalance();

    /// Visits the shapes whose rooms meet a region, depth first, always the first child before the second.
    ///
    /// Bullet's tree inserts a leaf beside another one, as the second child of a new node that takes that one's place,
    /// and removes one by putting its sibling in its parent's place: either way the other leaves keep their order.
    /// Only a rebuild reorders them. The walk prunes by the region alone, so the shapes that it finds for a region
    /// are those it finds for any larger one, less those that miss the smaller, in the same order.
    template <class Visitor>
    void ForEachNear(const btDbvtVolume& region, Visitor&& visit) const {
        if (tree.m_root && Meet(tree.m_root->volume, region)) Descend(tree.m_root, region, visit);
    }

private:
    void File(Shape& shape, btDbvtVolume room, const btVector3& velocity);

    /// Below a node that meets the region. A child is asked before it is entered, since most of them miss.
    template <class Visitor>
    static void Descend(const btDbvtNode* node, const btDbvtVolume& region, Visitor& visit) {
        while (node->isinternal()) {
            if (Meet(node->childs[0]->volume, region)) Descend(node->childs[0], region, visit);
            node = node->childs[1];
            if (!Meet(node->volume, region)) return;
        }
        visit(*static_cast<Shape*>(node->data));
    }

    btDbvt tree;
    int leavesWhenBalanced = 0;
    ChangeMap& changes;
};

}  // namespace GravenfoldGames::Detail
