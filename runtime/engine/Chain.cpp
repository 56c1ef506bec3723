/*
 * Plays a list of actions in order as one action, beginning each only after the one before it has
 * stopped. Both step and update work out a moment on the chain's own clock, and advanceTo feeds
 * the time since the last one to the current action.
 */
#include "runtime/engine/Chain.h"

#include <algorithm>

#include "runtime/engine/EngineLog.h"

namespace eng {

Chain* Chain::create(const std::vector<Action*>& actions) {
    float duration = 0.f;
    for (Action* a : actions) {
        if (!a) {
            EngineLog::warn("Chain::create: null action");
            return nullptr;
        }
        duration += a->getDuration();
    }
    Chain* s = new Chain(actions, duration);
    s->autorelease();
    return s;
}

Chain::Chain(const std::vector<Action*>& list, float d) : Action(d), actions(list) {
    for (Action* a : actions) a->retain();
}

Chain::~Chain() {
    for (Action* a : actions) a->release();
}

void Chain::begin(Node* t) {
    Action::begin(t);
    current = 0;
    if (!actions.empty()) actions[0]->begin(t);
}

void Chain::stop() {
    // Once the last action has ended, current equals the size and nothing is left to stop.
    if (current < actions.size()) actions[current]->stop();
    Action::stop();
}

void Chain::step(float dt) { advanceTo(elapsed + dt); }

void Chain::update(float t) { advanceTo(static_cast<double>(t) * duration); }

void Chain::advanceTo(double seconds) {
    // A moment earlier than the clock gives a carry of 0, so the chain never runs backwards.
    double carry = std::max(0.0, seconds - elapsed);
    elapsed = std::max(elapsed, seconds);
    // With actions of 1 s and 2 s, a first step of 1.5 s ends the first with 0.5 s over, and the
    // second begins and takes that 0.5 s in the same call.
    while (current < actions.size()) {
        Action* a = actions[current];
        a->step(static_cast<float>(carry));
        // A step may have stopped this sequence, for example by removing its node.
        if (!target || !a->hasEnded()) return;
        carry = a->overshoot();
        a->stop();
        if (++current < actions.size()) actions[current]->begin(target);
    }
}

} // namespace eng
