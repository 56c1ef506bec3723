/*
 * Keeps the list of live instances through two callbacks handed to InstanceWatch: one appends, the
 * other erases, so the list stays in the order of creation.
 */
#include "tests/support/LiveSingletons.h"

#include <algorithm>

#include "game/core/InstanceWatch.h"

namespace {

// Never destroyed, as instances may still go while the program exits.
std::vector<LiveSingletons::Entry>& live() {
    static auto* entries = new std::vector<LiveSingletons::Entry>();
    return *entries;
}

void add(void* instance, const std::type_info& type, void (*destroy)(void*)) {
    live().push_back({instance, &type, destroy});
}

void remove(void* instance) {
    std::vector<LiveSingletons::Entry>& entries = live();
    auto found = std::find_if(entries.rbegin(), entries.rend(),
                              [instance](const LiveSingletons::Entry& e) { return e.instance == instance; });
    // A reverse iterator's base() lies one past its element, hence the step first: for the last of
    // three entries it gives index 2, not the end. An unknown instance is ignored.
    if (found != entries.rend()) entries.erase(std::next(found).base());
}

} // namespace

void LiveSingletons::watch() { InstanceWatch::set(add, remove); }

const std::vector<LiveSingletons::Entry>& LiveSingletons::entries() { return live(); }
