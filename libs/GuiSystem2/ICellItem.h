#pragma once

// An item of a cell grid, stamped so that one pass visits it once.
class ICellItem {
public:
    int cellStamp = 0;
};
