#pragma once
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/GUISystem.h"
#include "runtime/engine/Scene.h"

// A GUI system on the scene with the in-game atlas as its skin, as a run shows its prompts and dialogs to the
// self-player; null when the atlas does not load.
inline GUISystem* addInGameGui(eng::Scene* scene) {
    if (!GUISkin::Skin()->Load("GuiAtlas_ingameHD.png", "GuiAtlas_ingame.xml", Vector2(2048, 2048), false))
        return nullptr;
    auto* gui = new GUISystem();
    scene->addChild(gui);
    gui->release();
    return gui;
}

// A control under the GUI's root showing the skin's sprite `name`; the test deletes it.
inline GUIControl* addSprite(GUISystem* gui, const char* name) {
    auto* control = new GUIControl();
    control->Parent = gui->Root();
    control->TextureBox = GUISkin::Skin()->Rect(name);
    return control;
}
