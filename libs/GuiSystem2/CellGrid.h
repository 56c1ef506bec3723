/*
 * Sorts items into cells by their boxes and later hands out those whose cells a query box touches.
 * SetSize comes first, then Add for each item, then StartIteration and GetNext until it answers
 * false. The items must be pointer-like and carry a cellStamp, which is compared with a counter
 * shared by all grids of the same T. Only one iteration per T can therefore run at a time.
 */
#pragma once
#include <algorithm>
#include <vector>

#include "libs/GuiSystem2/Box.h"

// A 32 x 32 spatial index over a box; an item lies in every cell its box touches.
template <class T>
class CellGrid {
public:
    static const int kCells = 32;
    static int counter;

    void SetSize(const Box& box) {
        gridBox = box;
        // Cells per unit, so the box needs a width and height above zero. A width of 640 gives
        // 0.05, and an offset of 110 falls in cell 5.
        scaleX = kCells / (box.right - box.left);
        scaleY = kCells / (box.bottom - box.top);
        for (auto& cell : cells) cell.clear();
    }

    void Add(T item, const Box& box) {
        int c0, c1, r0, r1;
        range(box, &c0, &c1, &r0, &r1);
        for (int c = c0; c <= c1; ++c)
            for (int r = r0; r <= r1; ++r) cells[c * kCells + r].push_back(item);
    }

    bool StartIteration(const Box& box) {
        // The earlier selection stays in place here, so GetNext must not be called after a false
        // answer.
        if (!box.Intersect(gridBox)) return false;
        int c0, c1, r0, r1;
        range(box, &c0, &c1, &r0, &r1);
        selected.clear();
        for (int c = c0; c <= c1; ++c)
            for (int r = r0; r <= r1; ++r) selected.push_back(c * kCells + r);
        // A new count makes every older stamp stale at once, without visiting the items.
        ++counter;
        if (selected.empty()) return false;
        current = 0;
        position = 0;
        return true;
    }

    bool GetNext(T& out) {
        for (; current < selected.size(); ++current, position = 0) {
            const std::vector<T>& cell = cells[selected[current]];
            while (position < cell.size()) {
                T item = cell[position++];
                // An item lying in several selected cells is handed out from the first one only.
                if (item->cellStamp == counter) continue;
                item->cellStamp = counter;
                out = item;
                return true;
            }
        }
        return false;
    }

private:
    // Boxes reaching past the grid land in its border cells, so the cell index stays within the
    // array.
    static int clampCell(float v) { return std::min(kCells - 1, std::max(0, static_cast<int>(v))); }
    void range(const Box& box, int* c0, int* c1, int* r0, int* r1) const {
        *c0 = clampCell((box.left - gridBox.left) * scaleX);
        *c1 = clampCell((box.right - gridBox.left) * scaleX);
        *r0 = clampCell((box.top - gridBox.top) * scaleY);
        *r1 = clampCell((box.bottom - gridBox.top) * scaleY);
    }

    Box gridBox;
    float scaleX = 0.f;
    float scaleY = 0.f;
    std::vector<T> cells[kCells * kCells];
    std::vector<int> selected;
    size_t current = 0;
    size_t position = 0;
};

template <class T>
int CellGrid<T>::counter = 0;
