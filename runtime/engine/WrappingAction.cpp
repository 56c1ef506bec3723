/*
 * Retains the wrapped action for its own lifetime and forwards begin and stop, stopping the inner
 * action before itself.
 */
#include "runtime/engine/WrappingAction.h"

namespace eng {

WrappingAction::WrappingAction(Action* a, float d) : Action(d), inner(a) { inner->retain(); }

WrappingAction::~WrappingAction() { inner->release(); }

void WrappingAction::begin(Node* t) {
    Action::begin(t);
    inner->begin(t);
}

void WrappingAction::stop() {
    inner->stop();
    Action::stop();
}

} // namespace eng
