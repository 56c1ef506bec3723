#pragma once
#include <typeinfo>

// Told of every single instance of the game as it is made and as it goes, when a watcher is set: the tests
// set one to delete what a teardown left behind. The game sets none.
class InstanceWatch {
public:
    using Made = void (*)(void* instance, const std::type_info& type, void (*destroy)(void* instance));
    using Gone = void (*)(void* instance);

    static void set(Made made, Gone gone);

    static void made(void* instance, const std::type_info& type, void (*destroy)(void*));
    // For a class that keeps its own instance pointer.
    template <class T>
    static void made(T* instance) {
        made(instance, typeid(T), [](void* p) { delete static_cast<T*>(p); });
    }
    static void gone(void* instance);

private:
    static Made onMade;
    static Gone onGone;
};
