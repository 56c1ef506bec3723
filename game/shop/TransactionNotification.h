#pragma once
#include "game/run/Entity.h"
#include "runtime/engine/Geometry.h"

namespace eng {
class Node;
}

// The banner of a purchase result: slides down into view, holds, slides back up and is done.
class TransactionNotification : public Entity {
public:
    explicit TransactionNotification(int failed);

    void onDestroy() override;
    void update() override;
    bool done() override { return isDone; }

private:
    void slide(const eng::Point& from, const eng::Point& to);

    eng::Node* node = nullptr;
    int counter = 0;
    bool isDone = false;
    int phase = 0;
    eng::Point startPoint;
    eng::Point shownPoint;
};
