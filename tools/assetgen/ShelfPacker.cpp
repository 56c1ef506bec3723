#include "tools/assetgen/ShelfPacker.h"

ShelfPacker::ShelfPacker(int width, int height, int gap) : width(width), height(height), gap(gap) {}

bool ShelfPacker::place(int w, int h, int* x, int* y) {
    if (w > width) return false;
    if (cursorX + w > width) { // a new row under the current one
        shelfY += shelfHeight + gap;
        shelfHeight = 0;
        cursorX = 0;
    }
    if (height > 0 && shelfY + h > height) return false;
    *x = cursorX;
    *y = shelfY;
    cursorX += w + gap;
    if (h > shelfHeight) shelfHeight = h;
    return true;
}
