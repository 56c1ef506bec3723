#pragma once
#include "game/level/BorderType.h"

// One span of water in a row of a river map: the columns strictly between its two border tiles.
class MovableArea {
public:
    MovableArea(int colBegin, int colEnd, BORDER_TYPE borderLeft, BORDER_TYPE borderRight);

    bool isMovable(int column) const { return colBegin < column && column < colEnd; }
    int getColBegin() const { return colBegin; }
    int getColEnd() const { return colEnd; }
    BORDER_TYPE getBorderLeft() const { return borderLeft; }
    BORDER_TYPE getBorderRight() const { return borderRight; }

private:
    int colBegin;
    int colEnd;
    BORDER_TYPE borderLeft;
    BORDER_TYPE borderRight;
};
