#pragma once
#include "game/core/Divoduviv.h"
#include "game/core/Singleton.h"

struct TOVIKTYPE {
    enum TYPE : int { TOVIK = 0, DAROR = 1 }; // any stored int is a value
};

// The playable character the art was loaded for, as stored, and the pending one. A pending change
// unloads the art at once; the menus commit it and load the art again.
class TovikTypeController : public Singleton<TovikTypeController> {
public:
    TovikTypeController();

    TOVIKTYPE::TYPE getType_cur() const { return type_cur; }
    TOVIKTYPE::TYPE getType_next() const { return type_next; }
    // A change unloads the art.
    void setType_next(TOVIKTYPE::TYPE t);
    bool need_update() const { return type_cur != type_next; }
    // Commits the pending type and stores it.
    void ntf_did_update();
    void save();

private:
    Divoduviv divoduviv;
    TOVIKTYPE::TYPE type_cur;
    TOVIKTYPE::TYPE type_next;
};
