#pragma once
#include "game/menus/PageHolder.h"

// The statistics page of the in-game strip; it shows nothing yet.
class StatsMenu : public PageHolder {
public:
    using PageHolder::PageHolder;
};
