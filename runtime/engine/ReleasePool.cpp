/*
 * Queues objects whose reference is to be dropped later, and drops them batch by batch in drain.
 * Each object counts its places in the queue, which tells its destructor whether the pool must
 * forget it.
 */
#include "runtime/engine/ReleasePool.h"

#include <algorithm>

#include "runtime/engine/Ref.h"

namespace eng {

ReleasePool* ReleasePool::get() {
    static ReleasePool pool;
    return &pool;
}

void ReleasePool::add(Ref* object) {
    pending.push_back(object);
    ++object->pendingInPool;
}

void ReleasePool::drain() {
    while (!pending.empty()) {
        std::vector<Ref*> batch;
        batch.swap(pending);
        // A release may delete other objects of this batch directly; forget() nulls them.
        current = &batch;
        for (size_t i = 0; i < batch.size(); ++i) {
            Ref* object = batch[i];
            if (!object) continue;
            // Counted down before the release, which may delete the object: its destructor calls
            // forget only for places still pending.
            --object->pendingInPool;
            object->release();
        }
        current = nullptr;
    }
}

void ReleasePool::forget(Ref* object) {
    auto erase = [object](std::vector<Ref*>& list) {
        std::replace(list.begin(), list.end(), object, static_cast<Ref*>(nullptr));
    };
    // An object added twice has two places, and all of them are nulled.
    erase(pending);
    if (current) erase(*current);
    object->pendingInPool = 0;
}

} // namespace eng
