#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "game/core/UtilityController.h"
#include "libs/GuiSystem2/Event.h"

// An ordered list that reports every item added or removed.
template <class T>
class Collection {
public:
    Event<T> Added;
    Event<T> Removed;

    Collection() = default;
    Collection(const Collection&) = delete;
    Collection& operator=(const Collection&) = delete;

    void Add(T item) {
        items.push_back(item);
        Added(item);
    }

    void AddFirst(T item) {
        items.insert(items.begin(), item);
        Added(item);
    }

    // Removed fires even when the item was not held.
    void Remove(T item) {
        auto it = std::find(items.begin(), items.end(), item);
        if (it != items.end()) items.erase(it);
        Removed(item);
    }

    int Count() const { return static_cast<int>(items.size()); }
    // An index out of range answers the neutral value instead of reading outside the list.
    T Get(int index) const {
        if (index >= 0 && index < Count()) return items[static_cast<size_t>(index)];
        return outOfRange(index);
    }

private:
    // Kept out of Get, which walks of the whole GUI tree call for every control.
    [[gnu::noinline, gnu::cold]] static T outOfRange(int index) {
        UtilityController::I()->writeWarning("Collection::", "Get", " index out of range: " + std::to_string(index));
        return T();
    }

    std::vector<T> items;
};
