/*
 * Holds the one shared View, created on first use.
 */
#include "runtime/engine/View.h"

namespace eng {

View* View::shared() {
    static View view;
    return &view;
}

} // namespace eng
