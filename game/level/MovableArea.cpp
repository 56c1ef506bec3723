/*
 * Stores a span's borders as given; adjacent columns leave nothing movable between them.
 */
#include "game/level/MovableArea.h"

MovableArea::MovableArea(int begin, int end, BORDER_TYPE left, BORDER_TYPE right)
    : colBegin(begin), colEnd(end), borderLeft(left), borderRight(right) {}
