/*
 * Keeps a list of nodes and updates those not paused on each tick. Removal only marks an entry,
 * and sweep erases the marked ones once no tick is running. Targets are plain pointers without a
 * reference, so a node must be unscheduled before it is deleted.
 */
#include "runtime/engine/Scheduler.h"

#include <algorithm>

#include "runtime/engine/Node.h"

namespace eng {

Scheduler* Scheduler::get() {
    static Scheduler scheduler;
    return &scheduler;
}

Scheduler::Entry* Scheduler::find(const Node* target) {
    for (Entry& e : entries)
        if (e.target == target && !e.removed) return &e;
    return nullptr;
}

bool Scheduler::isScheduled(const Node* target) const {
    return std::any_of(entries.begin(), entries.end(),
                       [target](const Entry& e) { return e.target == target && !e.removed; });
}

void Scheduler::scheduleUpdate(Node* target, bool paused) {
    // Scheduling a node twice adds no second entry; it only sets the paused flag.
    if (Entry* e = find(target)) {
        e->paused = paused;
        return;
    }
    entries.push_back({target, paused, false});
}

void Scheduler::unscheduleUpdate(Node* target) {
    if (Entry* e = find(target)) e->removed = true;
    // Erasing during a tick would shift later entries under the loop's index, so tick sweeps at
    // its end instead.
    if (!ticking) sweep();
}

void Scheduler::unscheduleAll(Node* target) { unscheduleUpdate(target); }

void Scheduler::pauseTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = true;
}

void Scheduler::resumeTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = false;
}

void Scheduler::tick(float dt) {
    ticking = true;
    // Entries added during the tick wait for the next frame; indices stay valid as we only append.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        // Looked up by index each time, because an update may append an entry and move the
        // vector's storage.
        if (entries[i].removed || entries[i].paused) continue;
        entries[i].target->update(dt);
    }
    ticking = false;
    sweep();
}

void Scheduler::sweep() {
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return e.removed; }),
                  entries.end());
}

} // namespace eng
