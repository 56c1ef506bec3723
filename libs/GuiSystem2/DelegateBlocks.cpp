#include "libs/GuiSystem2/DelegateBlocks.h"

#include <new>
#include <pthread.h>

namespace {

struct Kept {
    Kept* next;
};

// The blocks kept for the thread that loaded the library (the game's); other threads use the heap. Given back
// to the heap at exit; delegates deleted after that (by other static objects) go to the heap.
struct Shelf {
    const pthread_t owner = pthread_self();
    Kept* top = nullptr;
    bool open = true;

    bool ours() const { return open && pthread_equal(owner, pthread_self()); }
    ~Shelf() {
        open = false;
        while (Kept* k = top) {
            top = k->next;
            ::operator delete(k);
        }
    }
};

Shelf shelf;

} // namespace

void* DelegateBlocks::take() {
    if (shelf.top && shelf.ours()) {
        Kept* k = shelf.top;
        shelf.top = k->next;
        return k;
    }
    return ::operator new(kSize);
}

void DelegateBlocks::give(void* block) {
    if (!block) return;
    if (!shelf.ours()) {
        ::operator delete(block);
        return;
    }
    Kept* k = static_cast<Kept*>(block);
    k->next = shelf.top;
    shelf.top = k;
}
