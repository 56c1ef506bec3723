#pragma once

// The game's single instances: created by the first I(), published by the constructor before
// the derived class's constructor runs (so calls that reach back find this instance), and
// cleared by the destructor so that the next I() builds a fresh one.
template <class T>
class Singleton {
public:
    static T* I() {
        if (!instance) new T();
        return instance;
    }
    static bool exists() { return instance != nullptr; }
    // The instance, or null when there is none; never creates one.
    static T* existing() { return instance; }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    // The derived object is not built yet (or no longer) here, so a polymorphic T has no type to check
    // its pointer against; the address itself is sound.
    __attribute__((no_sanitize("vptr"))) Singleton() { instance = static_cast<T*>(this); }
    __attribute__((no_sanitize("vptr"))) ~Singleton() {
        if (instance == static_cast<T*>(this)) instance = nullptr;
    }

private:
    static inline T* instance = nullptr;
};
