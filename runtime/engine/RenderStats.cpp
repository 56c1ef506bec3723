/*
 * Holds the one shared counter, built on first use.
 */
#include "runtime/engine/RenderStats.h"

namespace eng {

RenderStats* RenderStats::get() {
    static RenderStats stats;
    return &stats;
}

} // namespace eng
