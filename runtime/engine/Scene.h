#pragma once
#include "runtime/engine/Node.h"

namespace eng {

// The root of what the director shows: screen-sized, placed by its corner.
class Scene : public Node {
public:
    static Scene* create();
    Scene();
};

} // namespace eng
