#pragma once
#include "game/core/Singleton.h"

// Whether the river's texture sheets are attached; the unloading and loading come with the sheets.
class UnloadLoadTextureSheetController : public Singleton<UnloadLoadTextureSheetController> {
public:
    bool isLoaded() const { return !unloaded; }
    void request_load() { unloaded = false; }
    void request_unload() { unloaded = true; }

private:
    bool unloaded = true;
};
