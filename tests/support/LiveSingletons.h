#pragma once
#include <typeinfo>
#include <vector>

// Every single instance of the game that is alive, oldest first, so that a test can tell which ones a
// teardown left behind and delete them. It keeps count once watch() has set it as the game's watcher.
class LiveSingletons {
public:
    struct Entry {
        void* instance;
        const std::type_info* type;
        void (*destroy)(void* instance);
    };

    static void watch();
    static const std::vector<Entry>& entries();
};
