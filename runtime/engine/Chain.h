#pragma once
#include <cstddef>
#include <vector>

#include "runtime/engine/Action.h"

namespace eng {

// Runs actions one after the other; time left over by one goes to the next.
class Chain : public Action {
public:
    // Null when any action is null.
    static Chain* create(const std::vector<Action*>& actions);
    ~Chain() override;

    void begin(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;
    bool hasEnded() const override { return current >= actions.size(); }

private:
    Chain(const std::vector<Action*>& actions, float duration);
    void advanceTo(double seconds);

    std::vector<Action*> actions;
    size_t current = 0;
};

} // namespace eng
