#pragma once
#include "game/core/InstanceWatch.h"

// The game's single instances: created by the first I(), published by the constructor before
// the derived class's constructor runs (so calls that reach back find this instance), and
// cleared by the destructor so that the next I() builds a fresh one. The base is kept and cast only
// when asked for, as a class with other bases is not yet (or no longer) a T while this part runs.
template <class T>
class Singleton {
public:
    static T* I() {
        if (!instance) new T();
        return existing();
    }
    static bool exists() { return instance != nullptr; }
    // The instance, or null when there is none; never creates one.
    static T* existing() { return static_cast<T*>(instance); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() {
        instance = this;
        InstanceWatch::made(this, typeid(T), [](void* p) { delete static_cast<T*>(static_cast<Singleton*>(p)); });
    }
    ~Singleton() {
        if (instance == this) instance = nullptr;
        InstanceWatch::gone(this);
    }

private:
    static inline Singleton* instance = nullptr;
};
