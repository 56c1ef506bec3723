/*
 * Keeps one list in order of registration: add appends, remove takes out a single entry, and
 * readers get the live list itself, not a copy.
 */
#include "game/core/LiveSingletons.h"

#include <algorithm>

namespace {
// Never destroyed, as instances may still go while the program exits.
std::vector<LiveSingletons::Entry>& live() {
    static auto* entries = new std::vector<LiveSingletons::Entry>();
    return *entries;
}
} // namespace

void LiveSingletons::add(void* instance, const std::type_info& type, void (*destroy)(void*)) {
    live().push_back({instance, &type, destroy});
}

void LiveSingletons::remove(void* instance) {
    std::vector<Entry>& entries = live();
    auto found = std::find_if(entries.rbegin(), entries.rend(), [instance](const Entry& e) { return e.instance == instance; });
    // With entries A, B, C and a match on B, next(found).base() is the forward iterator at B,
    // which erase needs.
    if (found != entries.rend()) entries.erase(std::next(found).base());
}

const std::vector<LiveSingletons::Entry>& LiveSingletons::entries() { return live(); }
