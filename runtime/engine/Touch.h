#pragma once
#include "runtime/engine/Geometry.h"
#include "runtime/engine/Ref.h"

namespace eng {

// One finger: its id and its positions in the view (pixels, origin top-left).
class Touch : public Ref {
public:
    Touch(int id, const Point& viewLocation) : touchId(id), current(viewLocation), previous(viewLocation) {}

    int getId() const { return touchId; }
    Point getLocationInView() const { return current; }
    Point getPreviousLocationInView() const { return previous; }
    // In GL coordinates: points, origin bottom-left, y up.
    Point getLocation() const;
    Point getPreviousLocation() const;
    void moveTo(const Point& viewLocation) {
        previous = current;
        current = viewLocation;
    }

private:
    int touchId;
    Point current;
    Point previous;
};

} // namespace eng
