#pragma once
#include "game/menus/PageHolder.h"

// The get-stars page of the in-game strip; it shows nothing yet.
class GetStarsMenu : public PageHolder {
public:
    using PageHolder::PageHolder;
};
