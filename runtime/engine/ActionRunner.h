#pragma once
#include <cstddef>
#include <vector>

namespace eng {

class Action;
class Node;

// Steps the running actions of every node once per frame, in the order they were run.
// Actions may be run or stopped, and nodes removed, from inside a step; actions run during
// a step take their first step in the next frame.
class ActionRunner {
public:
    static ActionRunner* get();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActions(Node* target);
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    size_t actionCount(const Node* target) const;
    void tick(float dt);

private:
    struct Entry {
        Node* target;
        std::vector<Action*> actions; // null where one ended during a tick
        bool paused;
    };
    Entry* find(const Node* target);
    const Entry* find(const Node* target) const;
    void drop(Entry& entry, size_t index);
    void sweep();

    std::vector<Entry> entries;
    bool ticking = false;
    bool dropped = false; // since the last sweep
};

} // namespace eng
