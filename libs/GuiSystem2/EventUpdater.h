#pragma once
#include "libs/GuiSystem2/Event.h"

// An event that also reports to its owner whenever a subscriber comes or goes.
template <class T, class Owner>
class EventUpdater {
public:
    Event<Owner> Added;
    Event<Owner> Removed;

    EventUpdater() : owner() {}
    EventUpdater(const EventUpdater&) = delete;
    EventUpdater& operator=(const EventUpdater&) = delete;
    // One last Removed while the events still exist.
    ~EventUpdater() { Clear(); }

    void SetOwner(Owner o) { owner = o; }

    EventUpdater& operator+=(IDelegate<T>* d) {
        handlers += d;
        Added(owner);
        return *this;
    }

    // Removed fires also when nothing matched.
    EventUpdater& operator-=(IDelegate<T>* probe) {
        handlers -= probe;
        Removed(owner);
        return *this;
    }

    void Clear() {
        handlers.Clear();
        Removed(owner);
    }

    void operator()(T data) { handlers(data); }
    int Count() const { return handlers.Count(); }

private:
    Event<T> handlers;
    Owner owner;
};
