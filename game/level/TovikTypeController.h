#pragma once
#include "game/core/Divoduviv.h"
#include "game/core/Singleton.h"

struct TOVIKTYPE {
    enum TYPE : int { TOVIK = 0, DAROR = 1 }; // any stored int is a value
};

// The playable character the art was loaded for, as stored.
class TovikTypeController : public Singleton<TovikTypeController> {
public:
    TovikTypeController();

    TOVIKTYPE::TYPE getType_cur() const { return type_cur; }
    TOVIKTYPE::TYPE getType_next() const { return type_next; }
    // A new pending character unloads the art at once.
    void setType_next(TOVIKTYPE::TYPE t);
    bool need_update() const { return type_cur != type_next; }
    // The pending character becomes current and is stored.
    void ntf_did_update();

private:
    Divoduviv divoduviv;
    TOVIKTYPE::TYPE type_cur;
    TOVIKTYPE::TYPE type_next;
};
