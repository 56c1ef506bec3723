#pragma once
#include <string>
#include <vector>

#include "game/core/Singleton.h"

// Unloads the river's texture sheets with everything drawn from them, and loads them again for the
// current character type and season. It starts unloaded; each request in the state it would lead to
// does nothing to the sheets, so every unload follows one load.
class UnloadLoadTextureSheetController : public Singleton<UnloadLoadTextureSheetController> {
public:
    void request_unload();
    // The same, but the texture cache keeps the atlases until the next load, which takes back those it needs
    // and lets go of the others before it decodes any: a run started again with the same art decodes nothing.
    void request_unload_keeping_atlases();
    void request_load();
    // Starts decoding the sheets' atlases in the background, so that a load soon finds them ready.
    static void request_prefetch();
    bool isLoaded() const { return !unloaded; }

private:
    void unloadSheets();
    // Removes from the cache the kept atlases that are not among those needed.
    void letGoOfKeptAtlases(const std::vector<std::string>& needed);

    bool unloaded = true;
    std::vector<std::string> keptAtlases;
};
