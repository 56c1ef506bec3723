/*
 * Builds six tab pictures under one holder and shows the focus by brightness alone. The
 * constructor lights the tab of the given focus type; later ntf_focus_changed() only stores the
 * page, and the colours follow when activate() passes it to updateFocus(). A tab's index is its
 * page number and is also compared with MENU_TYPE values, so the sprite order must match both.
 */
#include "game/menus/TopMenu.h"

#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/GUISkin.h"

namespace {
const char* const kTabSprites[] = {
    "top menu/topmenu_stats", "top menu/topmenu_goals",    "top menu/topmenu_score",
    "top menu/topmenu_shop",  "top menu/topmenu_getstars", "top menu/topmenu_challenges",
};
const int kTabs = 6;
const float kTabHeight = 0.9f; // of the screen height

GUIColour tabColour(bool lit) { return lit ? GUIColour(1.f, 1.f, 1.f, 1.f) : GUIColour(0.5f, 0.5f, 0.5f, 1.f); }
} // namespace

TopMenu::TopMenu(MENU_TYPE type, MENU_TYPE focusType) : holder(new GUIControl()), focus(-1) {
    mMenuType = type;
    init(focusType);
    // No page is stored yet, so an activate() before the first ntf_focus_changed() dims all tabs.
    focus = -1;
}

TopMenu::~TopMenu() {
    delete holder;
    for (GUIControl* tab : tabs) delete tab;
}

void TopMenu::init(MENU_TYPE focusType) {
    for (int page = 0; page < kTabs; ++page) createTopImage(page, focusType);
}

void TopMenu::createTopImage(int page, MENU_TYPE focusType) {
    GUISkin* skin = GUISkin::Skin();
    auto* tab = new GUIControl();
    tab->Parent = holder;
    tab->Size = skin->SizeFromRect(kTabSprites[page]);
    // MENU_NONE lights all tabs.
    tab->Colour = tabColour(focusType == MENU_NONE || page == focusType);
    tab->Pivot = Vector2(0.5f, 0.f);
    tab->TextureBox = skin->Rect(kTabSprites[page]);
    // Page 0 sits at mid-screen, page 1 at the right edge (1.0) and page 2 beyond it (1.5).
    FitToScreenController::I()->ajustPos(tab, Vector2(0.5f + 0.5f * page, kTabHeight), nullptr);
    FitToScreenController::I()->ajustSize(tab, 1.f);
    tabs.push_back(tab);
}

void TopMenu::ntf_focus_changed(int page) {
    if (page >= 0) focus = page;
}

void TopMenu::updateFocus(int page) {
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        tabs[i]->Colour = tabColour(i == page);
        tabs[i]->MakeVisualizeDirty();
    }
}
