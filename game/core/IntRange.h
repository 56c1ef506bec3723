#pragma once
#include <climits>

// A wide result brought back into the int range, stopping at its ends instead of wrapping.
inline int clampToInt(long long value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}
