#pragma once
#include "game/menus/PageHolder.h"

// The score page of the in-game strip; it shows nothing yet.
class MenuScore : public PageHolder {
public:
    using PageHolder::PageHolder;
};
