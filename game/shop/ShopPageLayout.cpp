/*
 * Creates the parts of a framed list page, with each function hanging its new control from the
 * parent it is given. The box has to come before the scroll area and the area before the scroll
 * panel, because each takes its size from the one before. The controls are allocated with new and
 * left to the caller; the shop page deletes them in its destructor.
 */
#include "game/shop/ShopPageLayout.h"

#include "game/core/Globals.h"
#include "game/menus/MoneyStatsPanel.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/ScrollPanel.h"
#include "runtime/system/LaunchValue.h"

namespace {
float scrollAreaMargin() {
    static sys::LaunchValue<float> margin;
    return margin.get([&] { return 0.025f * Globals::I()->getScreenWH(); });
}
} // namespace

GUIControl* ShopPageLayout::createBox(GUIControl* holder, const Vector2& size, const Vector2& position) {
    auto* box = new GUIControl();
    box->Parent = holder;
    FitToScreenController::I()->ajustSize(box, size, nullptr);
    box->Pivot = Vector2(0.5f, 0.5f);
    box->TextureBox = GUISkin::Skin()->RectHardEdge("score menu/box_boarder");
    FitToScreenController::I()->ajustPos(box, position, nullptr);
    return box;
}

GUIControl* ShopPageLayout::createStarCounter(GUIControl* parent) {
    const char* const plate = "shop menu/starcounter_container";
    auto* counter = new GUIControl();
    counter->Parent = parent;
    counter->Size = GUISkin::Skin()->SizeFromRect(plate);
    counter->Pivot = Vector2(0.5f, 0.f);
    counter->TextureBox = GUISkin::Skin()->Rect(plate);
    FitToScreenController::I()->ajustPos(counter, Vector2(0.5f, 1.f), parent);
    FitToScreenController::I()->ajustSize(counter, 1.f);
    return counter;
}

MoneyStatsPanel* ShopPageLayout::createStarsPanel(GUIControl* starCounter) {
    auto* panel = new MoneyStatsPanel(starCounter, Vector2(0.6f, 0.7f));
    panel->getHolder()->Parent = starCounter;
    FitToScreenController::I()->ajustPos(panel->getHolder(), Vector2(0.35f, 0.45f), starCounter);
    return panel;
}

GUIControl* ShopPageLayout::createScrollArea(GUIControl* box) {
    auto* area = new GUIControl();
    area->Parent = box;
    // Rows scrolled past the edges of the area are cut off there.
    area->clipChildren = true;
    // The margin is taken once from each dimension and the area is centred, so half of it lies on
    // each side. With a screen measure of 1000 it is 25: an 800 by 500 box gets a 775 by 475 area
    // with 12.5 free all round.
    const float m = scrollAreaMargin();
    area->Size = box->Size() - Vector2(m, m);
    area->Pivot = Vector2(0.5f, 0.5f);
    area->Position = box->Size() * Vector2(0.5f, 0.5f);
    area->TextureBox = Box(0.f, 0.f, 0.f, 0.f);
    return area;
}

ScrollPanel* ShopPageLayout::createScrollPanel(GUIControl* scrollArea) {
    auto* panel = new ScrollPanel(scrollArea->Size());
    panel->getHolder()->Parent = scrollArea;
    FitToScreenController::I()->ajustPos(panel->getHolder(), Vector2(0.f, 1.f), scrollArea);
    return panel;
}
