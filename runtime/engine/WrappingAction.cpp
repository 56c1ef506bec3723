#include "runtime/engine/WrappingAction.h"

namespace eng {

WrappingAction::WrappingAction(Action* a, float d) : Action(d), inner(a) { inner->retain(); }

WrappingAction::~WrappingAction() { inner->release(); }

void WrappingAction::startWithTarget(Node* t) {
    Action::startWithTarget(t);
    inner->startWithTarget(t);
}

void WrappingAction::stop() {
    inner->stop();
    Action::stop();
}

} // namespace eng
