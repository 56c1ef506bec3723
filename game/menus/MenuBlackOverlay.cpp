/*
 * Keeps one untextured control over the whole screen, black at three quarters opacity until
 * setColor changes it.
 */
#include "game/menus/MenuBlackOverlay.h"

#include "game/core/Globals.h"
#include "libs/GuiSystem2/GUIControl.h"

MenuBlackOverlay::MenuBlackOverlay() : overlay(new GUIControl()) {
    overlay->Position = Vector2(0, 0);
    // The screen is measured once, here; the quad does not follow a later change of size.
    overlay->Size = Vector2(Globals::I()->getScreenWidth(), Globals::I()->getScreenHeight());
    overlay->Pivot = Vector2(0, 0);
    overlay->Texture = nullptr;
    overlay->Colour = GUIColour(0.f, 0.f, 0.f, 0.75f);
}

MenuBlackOverlay::~MenuBlackOverlay() { delete overlay; }

void MenuBlackOverlay::setColor(float r, float g, float b, float a) {
    overlay->Colour = GUIColour(r, g, b, a);
    overlay->MakeVisualizeDirty();
}
