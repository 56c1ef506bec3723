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
    size_t i = 0;
    for (const Node* n = watched; n; n = n->getParent(), ++i)
        if (i == chain.size() || chain[i].node != n || chain[i].stamp != n->getPlacementStamp()) return false;
    return i == chain.size();
}

void KeptWorldTransform::make() {
    chain.clear();
    for (const Node* n = watched; n; n = n->getParent()) chain.push_back({n, n->getPlacementStamp()});
    world = watched ? watched->nodeToWorldTransform() : Transform();
    inverseMade = false;
}

} // namespace eng
