#pragma once
#include "libs/GuiSystem2/Event.h"

// A value of an owner that tells its subscribers about every real change.
template <class Owner, class T>
class Property {
public:
    struct EventData {
        Owner sender;
        T newValue;
        T oldValue;
    };

    Event<Owner> Changed;
    Event<EventData> ValueChanged;

    explicit Property(Owner owner) : value(), owner(owner) {}
    Property(const Property&) = delete;

    // The value is stored before anything fires, so handlers read the new value.
    void Set(T v) {
        if (v == value) return;
        if (ValueChanged.Count() > 0) {
            EventData data{owner, v, value};
            value = v;
            Changed(owner);
            ValueChanged(data);
        } else {
            value = v;
            Changed(owner);
        }
    }

    T Get() const { return value; }
    T operator()() const { return value; }
    operator T() const { return value; }
    // The stored value itself; writing through it fires nothing.
    T& GetValue() { return value; }

    T operator=(const T& v) {
        Set(v);
        return Get();
    }
    T operator=(const Property& other) {
        Set(other.Get());
        return Get();
    }

    T operator*(const T& v) const { return value * v; }
    T operator+(const T& v) const { return value + v; }
    T operator-(const T& v) const { return value - v; }

private:
    T value;
    Owner owner;
};
