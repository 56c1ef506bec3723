#pragma once
#include "game/xmas/XmasPage.h"

// The advent page of the in-game strip: an empty holder under which the advent flow shows the
// calendar or a day's page.
class XmasMenuBase : public XmasPage {
public:
    explicit XmasMenuBase(MENU_TYPE type);
    ~XmasMenuBase() override;

    void update() override;
    void activate() override;
    void deActivate() override;
    void ntf_got_focus() override;
};
