#pragma once
#include <string>

#include "runtime/engine/Image.h"

#include "game/menus/MenuLogicController.h"
#include "tests/game/run/RunFixture.h"

// The menu state, set by the test.
struct MenuStateProbe : MenuLogicController {
    void set(STATE s) { mState = s; }
    STATE state() const { return mState; }
    bool showsStatsBanner() const { return mShowStatsBanner; }
    REQUEST request() const { return mRequest; }
};

// The running game with the in-game GUI, and the menus' singletons deleted afterwards.
class MenuFixture : public RunFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The warning lines written as class, function and message.
    int warnings(const std::string& className, const std::string& function, const std::string& message) const;
    // Draws one frame, saves it into the build tree's screens folder for a person to look at, and
    // answers it.
    eng::Image shoot(const std::string& name);

    MenuStateProbe* menuState = nullptr;
};
