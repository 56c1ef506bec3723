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
    ~Event() { Clear(); }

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
    void operator()(T arg) {
        for (size_t i = 0; i < delegates.size(); ++i) delegates[i]->Invoke(arg);
    }

    int Count() const { return static_cast<int>(delegates.size()); }

    void Clear() {
        std::vector<IDelegate<T>*> doomed;
        doomed.swap(delegates);
        for (IDelegate<T>* d : doomed) delete d;
    }

private:
    std::vector<IDelegate<T>*> delegates;
};
