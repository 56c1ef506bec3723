#pragma once
#include "game/core/Singleton.h"

// Hooks for counting created and deleted objects during development; they record nothing.
class CleanupHelpController : public Singleton<CleanupHelpController> {
public:
    void ntf_guiControll_created(int) {}
    void ntf_guiControll_deleted(int) {}
    void writeDbg() {}
    void enableWriteDbg() { writeDbgEnabled = true; }
    void disableWriteDbg() { writeDbgEnabled = false; }
    bool isWriteDbgEnabled() const { return writeDbgEnabled; }

private:
    bool writeDbgEnabled = false;
};
