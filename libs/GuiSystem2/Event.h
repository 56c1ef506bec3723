#pragma once
#include <cstddef>
#include <vector>

#include "libs/GuiSystem2/IDelegate.h"

// A typed multicast event that owns its subscribed delegates.
template <class T>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        if (firing) *firing = true;
        Clear();
    }

    Event& operator+=(IDelegate<T>* d) {
        if (d) delegates.push_back(d);
        return *this;
    }

    // Removes the first delegate the probe matches, then deletes the probe.
    Event& operator-=(IDelegate<T>* probe) {
        if (probe) {
            const size_t n = delegates.size();
            for (size_t i = 0; i < n; ++i) {
                if (probe->Match(delegates[i])) {
                    IDelegate<T>* found = delegates[i];
                    delegates.erase(delegates.begin() + static_cast<long>(i));
                    delete found;
                    break;
                }
            }
        }
        delete probe;
        return *this;
    }

    // The count is read again before every call: handlers may subscribe and unsubscribe while this runs.
    // A handler may even delete the event's owner (a dialog closing itself on a click): the firing then
    // stops without touching the event again, here and in any firing of it further up the stack.
    // Answers whether the event still exists.
    bool operator()(T arg) {
        bool destroyed = false;
        bool* outer = firing;
        firing = &destroyed;
        for (size_t i = 0; i < delegates.size(); ++i) {
            delegates[i]->Invoke(arg);
            if (destroyed) {
                if (outer) *outer = true;
                return false;
            }
        }
        firing = outer;
        return true;
    }

    int Count() const { return static_cast<int>(delegates.size()); }

    void Clear() {
        std::vector<IDelegate<T>*> doomed;
        doomed.swap(delegates);
        for (IDelegate<T>* d : doomed) delete d;
    }

private:
    std::vector<IDelegate<T>*> delegates;
    bool* firing = nullptr; // the flag of the innermost firing in progress
};
