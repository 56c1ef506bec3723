#include "game/menus/MenuViewController.h"

#include "game/core/Globals.h"
#include "libs/GuiSystem2/GUISkin.h"

namespace {
const Vector2 kNominalAtlasSize(2048, 2048);
const float kAtlasScaleFactor = 0.95f;
} // namespace

MenuViewController::MenuViewController() {
    GUISkin* skin = GUISkin::Skin();
    skin->Load(Globals::I()->isHd() ? "GuiAtlas_ingameHD.png" : "GuiAtlas_ingame.png", "GuiAtlas_ingame.xml",
               kNominalAtlasSize, false);
    skin->setAtlasScaleFactor(kAtlasScaleFactor);
}
