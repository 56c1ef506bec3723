#pragma once

namespace eng {

// Reference counting as the game expects: a new object holds one reference; autorelease
// hands that reference to the release pool, which drops it at the end of the frame.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Inline: every action is held over each of its steps.
    void retain() { ++refs; }
    void release() {
        if (--refs <= 0) delete this;
    }
    Ref* autorelease();
    int refCount() const { return refs; }

private:
    friend class ReleasePool;
    int refs = 1;
    int pendingInPool = 0;
};

} // namespace eng
