#pragma once
#include <cstddef>
#include <map>
#include <string>

namespace eng {

// Reference-counted objects by name, holding one reference to each. Made for the engine's
// process-wide caches: what is still held at exit is left to the process, as textures then may
// have lost their GL context already.
template <class T>
class NamedRefs {
public:
    NamedRefs() = default;
    NamedRefs(const NamedRefs&) = delete;
    NamedRefs& operator=(const NamedRefs&) = delete;

    // Replaces an object of the same name.
    void add(T* object, const std::string& name) {
        object->retain();
        remove(name);
        objects[name] = object;
    }
    // Null when absent.
    T* find(const std::string& name) const {
        auto it = objects.find(name);
        return it == objects.end() ? nullptr : it->second;
    }
    void remove(const std::string& name) {
        auto it = objects.find(name);
        if (it == objects.end()) return;
        it->second->release();
        objects.erase(it);
    }
    template <class Pred>
    void removeIf(Pred pred) {
        for (auto it = objects.begin(); it != objects.end();) {
            if (pred(*it->second)) {
                it->second->release();
                it = objects.erase(it);
            } else {
                ++it;
            }
        }
    }
    void clear() {
        removeIf([](const T&) { return true; });
    }
    size_t size() const { return objects.size(); }

private:
    std::map<std::string, T*> objects;
};

} // namespace eng
