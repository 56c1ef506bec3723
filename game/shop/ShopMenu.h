#pragma once
#include "game/menus/PageHolder.h"

// The shop page of the in-game strip; it shows nothing yet.
class ShopMenu : public PageHolder {
public:
    using PageHolder::PageHolder;
};
