#pragma once
#include <vector>

namespace eng {

class Node;

// Calls update(dt) on scheduled nodes once per frame, in the order they were scheduled.
// Nodes may be scheduled or unscheduled from inside an update.
class Scheduler {
public:
    static Scheduler* get();

    void scheduleUpdate(Node* target, bool paused);
    void unscheduleUpdate(Node* target);
    void unscheduleAll(Node* target);
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isScheduled(const Node* target) const;
    void tick(float dt);

private:
    struct Entry {
        Node* target;
        bool paused;
        bool removed;
    };
    Entry* find(const Node* target);
    void sweep();

    std::vector<Entry> entries;
    bool ticking = false;
};

} // namespace eng
