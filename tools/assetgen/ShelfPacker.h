#pragma once

// Places rectangles row by row into a sheet of fixed width; callers place the tallest first.
class ShelfPacker {
public:
    // A height of 0 means the sheet may grow downwards without limit.
    ShelfPacker(int width, int height, int gap);

    // False when the rectangle does not fit any more.
    bool place(int w, int h, int* x, int* y);
    // The rows used so far, from the top.
    int usedHeight() const { return shelfY + shelfHeight; }

private:
    int width;
    int height;
    int gap;
    int shelfY = 0;
    int shelfHeight = 0;
    int cursorX = 0;
};
