#pragma once

// The process's own memory, as the kernel counts it, in kilobytes; 0 where it cannot be read.
class MemoryReport {
public:
    static long residentKb();
    static long peakResidentKb();
};
