#pragma once
#include <array>
#include <set>
#include <string>

#include "game/core/Singleton.h"

// Hooks for counting created and deleted objects during development. The GUI controls' hooks record
// nothing; the others count by kind and keep the objects still alive, for the dumps on standard output.
class CleanupHelpController : public Singleton<CleanupHelpController> {
public:
    enum KIND {
        K_SPRITE,
        K_ATLAS,
        K_TEXTURE,
        K_PARTICLE_SYSTEM,
        K_LAYER,
        K_ENGINE_OBJECT,
        K_BUTTON,
        K_OBSTACLE,
        K_OBSTACLE_SPRITE,
        NUM_KINDS
    };

    void ntf_guiControll_created(int) {}
    void ntf_guiControll_deleted(int) {}
    void writeDbg() {}
    void enableWriteDbg() { writeDbgEnabled = true; }
    void disableWriteDbg() { writeDbgEnabled = false; }
    bool isWriteDbgEnabled() const { return writeDbgEnabled; }

    void ntf_created(KIND kind, const void* object);
    // An object never reported created, or reported deleted twice, is warned about and not counted.
    void ntf_deleted(KIND kind, const void* object);
    int getNumCreated(KIND kind) const;
    int getNumDeleted(KIND kind) const;
    int getNumAlive(KIND kind) const;
    // Heads the dumps, so that two dumps of one run can be told apart.
    void setDbgText(const std::string& text) { dbgText = text; }
    void dump(KIND kind) const;
    void dumpAll() const;

private:
    struct Count {
        int created = 0;
        int deleted = 0;
        std::set<const void*> alive;
    };
    // Null for a kind outside the table.
    const Count* countOf(KIND kind) const;

    std::array<Count, NUM_KINDS> counts;
    std::string dbgText = "NOT SET";
    bool writeDbgEnabled = false;
};
