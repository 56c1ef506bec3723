#pragma once
#include <cstddef>
#include <utility>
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
        for (Firing* f = firing; f; f = f->outer) f->destroyed = true;
        Clear();
    }

    Event& operator+=(IDelegate<T>* d) {
        if (d) delegates.push(d);
        return *this;
    }

    // Removes the first delegate the probe matches, then deletes the probe.
    Event& operator-=(IDelegate<T>* probe) {
        if (probe) {
            const size_t n = delegates.size();
            for (size_t i = 0; i < n; ++i) {
                if (probe->Match(delegates.at(i))) {
                    IDelegate<T>* found = delegates.at(i);
                    delegates.erase(i);
                    // A firing in progress keeps its place, so no handler after the removed one is skipped.
                    for (Firing* f = firing; f; f = f->outer)
                        if (i < f->next) --f->next;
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
        Firing self{0, false, firing};
        firing = &self;
        while (self.next < delegates.size()) {
            delegates.at(self.next++)->Invoke(arg);
            if (self.destroyed) return false;
        }
        firing = self.outer;
        return true;
    }

    int Count() const { return static_cast<int>(delegates.size()); }

    void Clear() {
        for (Firing* f = firing; f; f = f->outer) f->next = 0;
        List doomed;
        std::swap(doomed, delegates);
        for (size_t i = 0; i < doomed.size(); ++i) delete doomed.at(i);
    }

private:
    // One firing in progress; nested firings (a handler firing the same event) form a chain.
    struct Firing {
        size_t next;    // the delegate to call next
        bool destroyed; // the event went during a handler
        Firing* outer;
    };

    // In order of subscription. Most events have one subscriber or none (a GUI control has dozens of events,
    // and menus make and delete thousands of controls): the first is kept in place, the others in a vector.
    struct List {
        IDelegate<T>* first = nullptr; // null only while `rest` is empty
        std::vector<IDelegate<T>*> rest;

        size_t size() const { return first ? rest.size() + 1 : 0; }
        IDelegate<T>* at(size_t i) const { return i ? rest[i - 1] : first; }
        void push(IDelegate<T>* d) {
            if (first)
                rest.push_back(d);
            else
                first = d;
        }
        void erase(size_t i) {
            if (i == 0 && rest.empty()) {
                first = nullptr;
                return;
            }
            if (i == 0) first = rest.front();
            rest.erase(rest.begin() + static_cast<long>(i ? i - 1 : 0));
        }
    };

    List delegates;
    Firing* firing = nullptr; // the innermost firing in progress
};
