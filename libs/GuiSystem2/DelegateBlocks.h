#pragma once
#include <cstddef>

// The storage of delegates: a GUI control subscribes a dozen of them, and menus make and delete thousands of
// controls at a time. On the game's thread a block let go is kept for the next delegate instead of going back
// to the heap.
class DelegateBlocks {
public:
    static constexpr size_t kSize = 32;
    static void* take();
    static void give(void* block);
};
