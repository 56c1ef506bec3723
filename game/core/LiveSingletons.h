#pragma once
#include <typeinfo>
#include <vector>

// Every single instance of the game that is alive, oldest first, so that a test can tell which ones a
// teardown left behind and delete them.
class LiveSingletons {
public:
    struct Entry {
        void* instance;
        const std::type_info* type;
        void (*destroy)(void* instance);
    };

    static void add(void* instance, const std::type_info& type, void (*destroy)(void*));
    // For a class that keeps its own instance pointer.
    template <class T>
    static void add(T* instance) {
        add(instance, typeid(T), [](void* p) { delete static_cast<T*>(p); });
    }
    static void remove(void* instance);
    static const std::vector<Entry>& entries();
};
