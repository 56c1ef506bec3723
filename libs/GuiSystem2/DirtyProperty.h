#pragma once
#include "libs/GuiSystem2/Event.h"

// A cached value that is recomputed on the first read after it was marked dirty.
template <class T>
class DirtyProperty {
public:
    Event<T&> Calculate;
    Event<DirtyProperty<T>*> BecameDirty;

    DirtyProperty() : value() {}
    DirtyProperty(const DirtyProperty&) = delete;
    DirtyProperty& operator=(const DirtyProperty&) = delete;

    void MakeDirty() {
        if (dirty) return;
        dirty = true;
        BecameDirty(this);
    }

    // The flag is cleared before Calculate fires, so a MakeDirty during the calculation sticks.
    T& GetValue() {
        if (dirty) {
            dirty = false;
            Calculate(value);
        }
        return value;
    }
    operator const T&() { return GetValue(); }

    bool IsDirty() const { return dirty; }

private:
    T value;
    bool dirty = true;
};
