#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "host/HostCommand.h"

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Atlases of 16 MB come and go with every scene change, as decoded pixels and as the GL driver's copies. Each
    // gets pages of its own, given back when it is freed: left to itself, the allocator raises this threshold
    // past an atlas's size once the first is freed, and the heap then keeps about one atlas more resident after
    // every later scene change.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // The GUI's controls are larger than the allocator's small sizes, and each one comes with a dozen small
    // handlers: with fast bins, every control made sweeps the bins of the handlers freed before it. Menus are
    // built and torn down at every game, and that sweep cost a quarter of a frame drawing off; the per-thread
    // cache still serves the small sizes.
    mallopt(M_MXFAST, 0);
#endif
    return HostCommand::run(argc, argv, TOVIK_DEFAULT_ASSETS);
}
