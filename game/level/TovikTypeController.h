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
    // The character chosen for the next load of the art.
    TOVIKTYPE::TYPE getType_next() const { return type_next; }
    void setType_next(TOVIKTYPE::TYPE type) { type_next = type; }

private:
    Divoduviv divoduviv;
    TOVIKTYPE::TYPE type_cur;
    TOVIKTYPE::TYPE type_next;
};
