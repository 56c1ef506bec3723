/*
 * Caches a node's world transform with the chain of nodes and stamps it was made from. Both
 * getters check the chain first and rebuild on a mismatch; the inverse is computed only when asked
 * for.
 */
#include "runtime/engine/KeptWorldTransform.h"

#include "runtime/engine/Node.h"

namespace eng {

void KeptWorldTransform::watch(const Node* node) {
    watched = node;
    chain.clear();
}

const Transform& KeptWorldTransform::toWorld() {
    if (!holds()) make();
    return world;
}

const Transform& KeptWorldTransform::fromWorld() {
    if (!holds()) make();
    if (!inverseMade) inverse = world.inverse(), inverseMade = true;
    return inverse;
}

bool KeptWorldTransform::holds() const {
    if (chain.empty()) return false;
    if (heldAt == Node::latestStamp()) return true;
    size_t i = 0;
    for (const Node* n = watched; n; n = n->getParent(), ++i)
        if (i == chain.size() || chain[i].node != n || chain[i].stamp != n->getPlacementStamp()) return false;
    // A chain that got shorter fails here: three links kept, but a node now without a parent stops
    // the walk at 1.
    if (i != chain.size()) return false;
    heldAt = Node::latestStamp();
    return true;
}

void KeptWorldTransform::make() {
    chain.clear();
    heldAt = Node::latestStamp();
    for (const Node* n = watched; n; n = n->getParent()) chain.push_back({n, n->getPlacementStamp()});
    world = watched ? watched->nodeToWorldTransform() : Transform();
    inverseMade = false;
}

} // namespace eng
