/*
 * Keeps one entry per node with its list of actions, and steps them by index on each tick.
 * Stopping an action only nulls its slot and sets a flag, so indexes stay valid while a tick runs.
 * The sweep then erases null slots and empty entries, at once outside a tick or else when the tick
 * ends. The runner holds one reference for each filled slot, taken in addAction and given back in
 * drop.
 */
#include "runtime/engine/ActionRunner.h"

#include <algorithm>

#include "runtime/engine/Action.h"

namespace eng {

ActionRunner* ActionRunner::get() {
    static ActionRunner manager;
    return &manager;
}

ActionRunner::Entry* ActionRunner::find(const Node* target) {
    for (Entry& e : entries)
        if (e.target == target) return &e;
    return nullptr;
}

const ActionRunner::Entry* ActionRunner::find(const Node* target) const {
    return const_cast<ActionRunner*>(this)->find(target);
}

// The paused argument counts only when this call creates the node's entry; an existing entry keeps
// its own state.
void ActionRunner::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    action->retain();
    Entry* e = find(target);
    if (!e) {
        entries.push_back({target, {}, paused});
        e = &entries.back();
    }
    e->actions.push_back(action);
    action->begin(target);
}

// The slot is nulled before stop and release, so code run by either finds the action already gone
// and cannot drop it twice.
void ActionRunner::drop(Entry& entry, size_t index) {
    Action* a = entry.actions[index];
    entry.actions[index] = nullptr;
    dropped = true;
    a->stop();
    a->release();
}

void ActionRunner::removeAction(Action* action) {
    for (Entry& e : entries)
        for (size_t i = 0; i < e.actions.size(); ++i)
            if (e.actions[i] == action) drop(e, i);
    if (!ticking) sweep();
}

void ActionRunner::removeActions(Node* target) {
    if (Entry* e = find(target))
        for (size_t i = 0; i < e->actions.size(); ++i)
            if (e->actions[i]) drop(*e, i);
    if (!ticking) sweep();
}

void ActionRunner::pauseTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = true;
}

void ActionRunner::resumeTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = false;
}

size_t ActionRunner::actionCount(const Node* target) const {
    const Entry* e = find(target);
    if (!e) return 0;
    return static_cast<size_t>(std::count_if(e->actions.begin(), e->actions.end(), [](Action* a) { return a; }));
}

void ActionRunner::tick(float dt) {
    ticking = true;
    // Entries and actions added during the tick wait for the next one; look entries up by
    // index because adding may move them.
    const size_t entryCount = entries.size();
    for (size_t i = 0; i < entryCount; ++i) {
        const size_t actionCount = entries[i].actions.size();
        for (size_t k = 0; k < actionCount && !entries[i].paused; ++k) {
            Action* a = entries[i].actions[k];
            if (!a) continue;
            // This extra reference keeps the action alive for the checks below even if its own
            // step removes it.
            a->retain();
            a->step(dt);
            // The slot is compared again because the step may already have dropped the action and
            // left null there.
            if (a->hasEnded() && entries[i].actions[k] == a) drop(entries[i], k);
            a->release();
        }
    }
    ticking = false;
    sweep();
}

void ActionRunner::sweep() {
    // Every node deleted asks to drop its actions, and most have none.
    if (!dropped) return;
    dropped = false;
    for (Entry& e : entries) e.actions.erase(std::remove(e.actions.begin(), e.actions.end(), nullptr), e.actions.end());
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return e.actions.empty(); }),
                  entries.end());
}

} // namespace eng
