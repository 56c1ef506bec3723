#pragma once
#include "runtime/engine/Ref.h"

namespace eng {

class Node;

// Something a node does over time. The action manager steps it with each frame's elapsed
// seconds; it ends once its whole duration has passed, counted to within a small tolerance
// so that a duration of whole frames ends on its last frame.
class Action : public Ref {
public:
    virtual void begin(Node* target);
    // Detaches from the target; nothing more happens to it.
    virtual void stop();
    virtual void step(float dt);
    // Shows the state at progress t in [0, 1].
    virtual void update(float t) = 0;
    virtual bool hasEnded() const;

    Node* getTarget() const { return target; }
    float getDuration() const { return duration; }
    // Seconds stepped beyond the end; carried over to what follows.
    double overshoot() const;

protected:
    explicit Action(float durationSeconds) : duration(durationSeconds) {}
    double progressOf(double seconds) const;

    Node* target = nullptr;
    double elapsed = 0.0;
    float duration;
};

} // namespace eng
