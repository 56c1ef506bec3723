#pragma once
#include <string>
#include <vector>

#include "game/core/SceneController.h"
#include "game/core/SoundDef.h"
#include "game/menus/MenuLogicController.h"
#include "libs/GuiSystem2/GUISystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneProbe.h"
#include "tests/support/TempDir.h"

// The sound cues the widgets queue, read back.
struct SoundProbe : SoundDef {
    int clicks() const;
};

// The menu state that the font choice reads, with the scene, set by the test.
struct MenuProbe : MenuLogicController {
    void set(STATE s) { mState = s; }
};

// A running scene with a GUI layer of 320 x 480, touches through the engine's dispatcher, the
// fixture font under the game's font file names, and every widget singleton deleted afterwards.
class WidgetFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // GUI space has y up; the dispatcher takes view pixels with y down.
    void down(int id, float x, float y);
    void move(int id, float x, float y);
    void up(int id, float x, float y);
    void cancel(int id, float x, float y);
    void tap(float x, float y);
    void setScene(SCENES::TYPE type);
    void setMenuState(MenuLogicController::STATE state);
    // A control of the GUI layer that the fixture deletes.
    template <class T>
    T* own(T* control) {
        owned.push_back(control);
        return control;
    }

    // Where the game's font files are read from.
    const std::string& fontFolder() const { return fonts.path(); }

    GUISystem* gui = nullptr;
    SoundProbe* sound = nullptr;
    LogCapture log;

private:
    SceneProbe* scene = nullptr;
    MenuProbe* menu = nullptr;
    TempDir fonts;
    std::vector<GUIControl*> owned;
};
