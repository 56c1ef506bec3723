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
#endif
    return HostCommand::run(argc, argv, TOVIK_DEFAULT_ASSETS);
}
