#pragma once
#include "game/core/Singleton.h"

struct XMAS_DAY {
    enum type : int { NONE = 26 }; // 0 to 24 are December 1st to 25th, used by number
};

// Whether the advent challenge is being played, and its day. Nothing here is stored.
class XmasController : public Singleton<XmasController> {
public:
    bool isActive() const { return active; }
    XMAS_DAY::type get_xmas_day() const { return day; }
    // The plain switch; the advent page's switching around it joins here with that page.
    void setActive(bool on) { active = on; }

private:
    bool active = false;
    XMAS_DAY::type day = XMAS_DAY::NONE;
};
