/*
 * Runs a stored call once per begin and keeps its object retained from begin to stop.
 */
#include "runtime/engine/CallMember.h"

#include <utility>

namespace eng {

CallMember* CallMember::make(Ref* object, std::function<void()> call) {
    CallMember* c = new CallMember(object, std::move(call));
    c->autorelease();
    return c;
}

CallMember::CallMember(Ref* o, std::function<void()> c) : Action(0.f), object(o), call(std::move(c)) {}

CallMember::~CallMember() { let(); }

void CallMember::begin(Node* t) {
    Action::begin(t);
    called = false;
    // A second begin without a stop must not retain again, because let releases only once.
    if (holding) return;
    object->retain();
    holding = true;
}

void CallMember::stop() {
    let();
    Action::stop();
}

void CallMember::let() {
    if (!holding) return;
    // Cleared before the release, so a nested call cannot release twice.
    holding = false;
    object->release();
}

void CallMember::update(float) {
    if (called) return;
    called = true;
    call();
}

} // namespace eng
