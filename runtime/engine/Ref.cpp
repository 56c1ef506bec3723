#include "runtime/engine/Ref.h"

#include "runtime/engine/ReleasePool.h"

namespace eng {

Ref::~Ref() {
    // Owners may delete some objects directly; the pool must then forget them.
    if (pendingInPool > 0) ReleasePool::get()->forget(this);
}

Ref* Ref::autorelease() {
    ReleasePool::get()->add(this);
    return this;
}

} // namespace eng
