/*
 * Runs its actions one after another, holding a reference to each for its own lifetime. step and
 * update both turn their input into seconds since the start and pass it to advanceTo, which moves
 * through the list.
 */
#include "runtime/engine/Sequence.h"

#include <algorithm>

#include "runtime/engine/EngineLog.h"

namespace eng {

Sequence* Sequence::create(const std::vector<Action*>& actions) {
    float duration = 0.f;
    for (Action* a : actions) {
        if (!a) {
            EngineLog::warn("Sequence::create: null action");
            return nullptr;
        }
        duration += a->getDuration();
    }
    Sequence* s = new Sequence(actions, duration);
    s->autorelease();
    return s;
}

Sequence::Sequence(const std::vector<Action*>& list, float d) : Action(d), actions(list) {
    for (Action* a : actions) a->retain();
}

Sequence::~Sequence() {
    for (Action* a : actions) a->release();
}

void Sequence::startWithTarget(Node* t) {
    Action::startWithTarget(t);
    current = 0;
    if (!actions.empty()) actions[0]->startWithTarget(t);
}

void Sequence::stop() {
    // Once the last action has finished, current equals the list size and there is nothing left to
    // stop.
    if (current < actions.size()) actions[current]->stop();
    Action::stop();
}

void Sequence::step(float dt) { advanceTo(elapsed + dt); }

void Sequence::update(float t) { advanceTo(static_cast<double>(t) * duration); }

void Sequence::advanceTo(double seconds) {
    double carry = std::max(0.0, seconds - elapsed);
    elapsed = std::max(elapsed, seconds);
    while (current < actions.size()) {
        Action* a = actions[current];
        a->step(static_cast<float>(carry));
        // A step may have stopped this sequence, for example by removing its node.
        if (!target || !a->isDone()) return;
        // The unused time goes to the next action. With two actions of 1 s, going from 0.75 to
        // 1.25 overshoots the first by 0.25, and the second starts with that.
        carry = a->overshoot();
        a->stop();
        if (++current < actions.size()) actions[current]->startWithTarget(target);
    }
}

} // namespace eng
