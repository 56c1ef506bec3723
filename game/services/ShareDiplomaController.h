#pragma once
#include <string>

#include "game/core/Singleton.h"

// Decides when a result diploma would be offered after a good run. The offer itself is off: its show
// request does nothing and nothing asks whether one is due.
class ShareDiplomaController : public Singleton<ShareDiplomaController> {
public:
    void update();
    void ntf_gameOver();
    void ntf_modalViewShowing();
    void ntf_appiratorShowing();
    void ntf_adShowing();
    void request_show_diploma(bool) {}
    bool readyToShow();
    // Debug output is off.
    void writeDbg(const std::string&) {}

    int getCooldown() const { return cooldown; }
    bool isShowFlagSet() const { return show; }

private:
    int cooldown = -1;
    bool show = false;
};
