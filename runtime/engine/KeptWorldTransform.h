#pragma once
#include <cstdint>
#include <vector>

#include "runtime/engine/Transform.h"

namespace eng {

class Node;

// A node's transform to the scene's space and back, made again only once the node or one of its ancestors has
// moved or changed parents: a camera's node is asked for it by everything on the river, every frame. The node
// must outlive the keeping, or be let go first.
class KeptWorldTransform {
public:
    void watch(const Node* node);
    const Transform& toWorld();
    const Transform& fromWorld();

private:
    struct Link {
        const Node* node;
        uint64_t stamp;
    };

    bool holds() const;
    void make();

    const Node* watched = nullptr;
    std::vector<Link> chain; // the node first, then its ancestors
    // The latest stamp of all nodes when the chain was last found to hold: while no node anywhere has changed, it
    // holds without a walk.
    mutable uint64_t heldAt = 0;
    Transform world, inverse;
    bool inverseMade = false;
};

} // namespace eng
