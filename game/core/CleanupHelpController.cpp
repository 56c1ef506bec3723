/*
 * Keeps a tally per kind of object: running totals of creations and deletions, and the set of
 * addresses still alive. Notices and queries share one range check, so a bad kind never indexes
 * the table; notices warn about it, queries answer 0 and dumps print nothing.
 */
#include "game/core/CleanupHelpController.h"

#include <iostream>
#include <iterator>

#include "game/core/UtilityController.h"

namespace {
// By KIND.
const char* const kNames[] = {"sprites", "atlases", "textures", "particle systems", "layers",
                              "engine objects", "buttons", "obstacles", "obstacle sprites"};
// Catches a kind added without a name, but only by count: the order of the names has to be kept in
// step with KIND by hand.
static_assert(std::size(kNames) == CleanupHelpController::NUM_KINDS);

void warn(const std::string& function, const std::string& message) {
    UtilityController::I()->writeWarning("CleanupHelpController::", function, message);
}
} // namespace

const CleanupHelpController::Count* CleanupHelpController::countOf(KIND kind) const {
    if (kind < 0 || kind >= NUM_KINDS) return nullptr;
    return &counts[kind];
}

void CleanupHelpController::ntf_created(KIND kind, const void* object) {
    if (!countOf(kind)) {
        warn("ntf_created", "UNKNOWN KIND");
        return;
    }
    Count& c = counts[kind];
    ++c.created;
    // A set holds an address once, so reporting the same object twice gives created 2 but alive 1.
    c.alive.insert(object);
}

void CleanupHelpController::ntf_deleted(KIND kind, const void* object) {
    if (!countOf(kind)) {
        warn("ntf_deleted", "UNKNOWN KIND");
        return;
    }
    Count& c = counts[kind];
    // erase answers how many entries it removed, so 0 means the address was not in this kind's
    // set, even if it is alive under another kind.
    if (c.alive.erase(object) == 0) {
        warn("ntf_deleted", std::string(" NOT ALIVE: ") + kNames[kind]);
        return;
    }
    ++c.deleted;
}

int CleanupHelpController::getNumCreated(KIND kind) const {
    const Count* c = countOf(kind);
    return c ? c->created : 0;
}

int CleanupHelpController::getNumDeleted(KIND kind) const {
    const Count* c = countOf(kind);
    return c ? c->deleted : 0;
}

int CleanupHelpController::getNumAlive(KIND kind) const {
    const Count* c = countOf(kind);
    return c ? static_cast<int>(c->alive.size()) : 0;
}

void CleanupHelpController::dump(KIND kind) const {
    const Count* c = countOf(kind);
    if (!c) return;
    std::cout << dbgText << " " << kNames[kind] << ": created " << c->created << ", deleted " << c->deleted
              << ", alive " << c->alive.size() << std::endl;
    for (const void* object : c->alive) std::cout << "  " << object << std::endl;
}

void CleanupHelpController::dumpAll() const {
    for (int k = 0; k < NUM_KINDS; ++k) dump(static_cast<KIND>(k));
}
