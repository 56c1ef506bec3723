#pragma once
#include "libs/GuiSystem2/Property.h"

// A property whose every real change also steps a counter it shares with others of its kind, so that a
// reader can tell at once that none of them changed since it last looked.
template <class Owner, class T>
class CountedProperty : public Property<Owner, T> {
public:
    CountedProperty(Owner owner, unsigned long* counter) : Property<Owner, T>(owner), counter(counter) {}

    void Set(T v) {
        if (!(v == this->Get())) ++*counter;
        Property<Owner, T>::Set(v);
    }
    T operator=(const T& v) {
        Set(v);
        return this->Get();
    }
    T operator=(const CountedProperty& other) {
        Set(other.Get());
        return this->Get();
    }

private:
    unsigned long* counter;
};
