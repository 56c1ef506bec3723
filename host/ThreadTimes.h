#pragma once

// The process's CPU time so far, in seconds, split by threads: the calling one (the host's frame loop, which
// also hands the draw calls to GL, counted to the nanosecond), the software renderer's (Mesa names them
// "llvmpipe-N") and all others (in the kernel's ticks). Zeros where the kernel's figures cannot be read.
struct ThreadTimes {
    double caller = 0;
    double renderer = 0;
    double others = 0;

    static ThreadTimes now();
    ThreadTimes operator-(const ThreadTimes& since) const {
        return {caller - since.caller, renderer - since.renderer, others - since.others};
    }
};
