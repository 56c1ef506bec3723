#pragma once
#include <vector>

// Places rectangles row by row into a sheet of fixed width; callers place the tallest first. A rectangle
// goes into the first row with room for it, so short ones fill what the tall rows left free.
class ShelfPacker {
public:
    // A height of 0 means the sheet may grow downwards without limit.
    ShelfPacker(int width, int height, int gap);

    // False when the rectangle does not fit any more.
    bool place(int w, int h, int* x, int* y);
    // The rows used so far, from the top.
    int usedHeight() const { return shelves.empty() ? 0 : shelves.back().y + shelves.back().height; }

private:
    struct Shelf {
        int y;
        int height;
        int cursorX;
    };

    int width;
    int height;
    int gap;
    std::vector<Shelf> shelves;
};
