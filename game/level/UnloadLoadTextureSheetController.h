#pragma once
#include "game/core/Singleton.h"

// Whether the river's texture sheets are attached; the unloading and loading come with the sheets.
class UnloadLoadTextureSheetController : public Singleton<UnloadLoadTextureSheetController> {
public:
    bool isLoaded() const { return !unloaded; }
    void request_load() { unloaded = false; }
    // The river streamed so far goes with the sheets.
    void request_unload();

private:
    bool unloaded = true;
};
