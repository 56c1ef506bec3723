#pragma once
#include <cstddef>

// The code of the GL driver's shader compiler (LLVM, under Mesa's software rasteriser). Its start-up touches
// about 45 MB of it, close to half, and those pages then count in the process's resident memory for good,
// though a run compiles little after its first frames and nothing once the driver's shader cache knows its
// shaders. The pages are the library file's, unchanged, so one needed again comes back from the page cache.
class DriverCode {
public:
    // Lets go of the compiler's resident code pages; the bytes advised, 0 when no such library is loaded.
    static size_t letGo();
};
