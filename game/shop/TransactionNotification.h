#pragma once
#include "game/run/EntityShowingNothing.h"

// The banner of a purchase result.
class TransactionNotification : public EntityShowingNothing {
public:
    explicit TransactionNotification(int) {}
};
