#pragma once
#include "game/core/Singleton.h"
#include "game/level/ObstaclesWarning.h"

namespace eng {
class Sprite;
}

// The row of warning icons at the top of the screen: every icon is a child of one empty holder on
// the screen-space obstacle sheet.
class ObstaclesWarnings : public Singleton<ObstaclesWarnings> {
public:
    static const int kHolderZ = 11;

    ObstaclesWarnings();
    // Takes the holder, and every icon still in it, from the sheet.
    ~ObstaclesWarnings();

    ObstaclesWarning* createWarning(ObstaclesWarning::TYPE icon);
    eng::Sprite* getHolder() const { return holder; }

private:
    eng::Sprite* holder = nullptr;
};
