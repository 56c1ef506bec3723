#pragma once
#include "game/menus/PageHolder.h"

// The advent page of the in-game strip; it shows nothing yet.
class XmasMenuBase : public PageHolder {
public:
    using PageHolder::PageHolder;
};
