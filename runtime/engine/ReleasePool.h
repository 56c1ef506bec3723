#pragma once
#include <cstddef>
#include <vector>

namespace eng {

class Ref;

// Holds autoreleased references until the end of the frame.
class ReleasePool {
public:
    static ReleasePool* get();

    void add(Ref* object);
    // Releases everything added so far, including what the releases themselves add.
    void drain();
    size_t size() const { return pending.size(); }

private:
    friend class Ref;
    void forget(Ref* object);

    std::vector<Ref*> pending;
    std::vector<Ref*>* current = nullptr; // the batch being drained
};

} // namespace eng
