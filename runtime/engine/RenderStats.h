#pragma once

namespace eng {

// GL draw calls of the frame being drawn and of the last whole frame.
class RenderStats {
public:
    static RenderStats* get();

    void countDrawCall() { ++current; }
    void frameDone() {
        last = current;
        current = 0;
    }
    unsigned drawCallsLastFrame() const { return last; }
    void reset() { current = last = 0; }

private:
    unsigned current = 0;
    unsigned last = 0;
};

} // namespace eng
