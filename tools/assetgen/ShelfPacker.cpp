#include "tools/assetgen/ShelfPacker.h"

ShelfPacker::ShelfPacker(int width, int height, int gap) : width(width), height(height), gap(gap) {}

bool ShelfPacker::place(int w, int h, int* x, int* y) {
    if (w > width) return false;
    Shelf* target = nullptr;
    for (Shelf& shelf : shelves) {
        const bool last = &shelf == &shelves.back();
        // Only the bottom row may grow to take a taller rectangle.
        if (shelf.cursorX + w <= width && (h <= shelf.height || last)) {
            target = &shelf;
            break;
        }
    }
    if (!target) { // a new row under the others
        const int top = shelves.empty() ? 0 : usedHeight() + gap;
        shelves.push_back({top, 0, 0});
        target = &shelves.back();
    }
    if (height > 0 && target->y + h > height) return false;
    *x = target->cursorX;
    *y = target->y;
    target->cursorX += w + gap;
    if (h > target->height) target->height = h;
    return true;
}
