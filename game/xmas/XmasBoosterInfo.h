#pragma once
#include "game/xmas/XmasBoosterDef.h"

// One booster offer of an advent day.
class XmasBoosterInfo {
public:
    XmasBoosterInfo(BOOSTER::TYPE type, int price, int freeCount) : type(type), price(price), freeCount(freeCount) {}

    BOOSTER::TYPE getType() const { return type; }
    // Stars for one more unit.
    int getPrice() const { return price; }
    // Units held for this day and slot before any purchase.
    int getFreeCount() const { return freeCount; }

private:
    BOOSTER::TYPE type;
    int price;
    int freeCount;
};
