#pragma once
#include "game/core/Singleton.h"

// Unloads the river's texture sheets with everything drawn from them, and loads them again for the
// current character type and season. It starts unloaded; each request in the state it would lead to
// does nothing, so every unload follows one load.
class UnloadLoadTextureSheetController : public Singleton<UnloadLoadTextureSheetController> {
public:
    void request_unload();
    void request_load();
    // Starts decoding the sheets' atlases in the background, so that a load soon finds them ready.
    static void request_prefetch();
    bool isLoaded() const { return !unloaded; }

private:
    bool unloaded = true;
};
