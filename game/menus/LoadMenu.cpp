/*
 * Builds the loading screen and shows progress by moving a half-wide window over the texture of
 * the bar's middle layer. The constructor runs init, which picks a tip, builds the bar and records
 * the texture's full box; later progress calls compute the window from those recorded numbers.
 * Without tips init stops early and the screen is an empty holder.
 */
#include "game/menus/LoadMenu.h"

#include <algorithm>
#include <string>

#include "game/core/UtilityController.h"
#include "game/level/TovikTypeController.h"
#include "game/menus/CentredLabel.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "runtime/system/Random.h"

namespace {
const Vector2 kTipBox(0.8f, 0.05f);
const GUIColour kTipAColour(1.f, 1.f, 1.f, 1.f);
const GUIColour kTipBColour(static_cast<unsigned char>(255), 178, 0, 255);
} // namespace

LoadMenu::LoadMenu() : holder(new GUIControl()) { init(); }

// Without tips nothing but the holder was built.
LoadMenu::~LoadMenu() {
    delete holder;
    delete barLayer1;
    delete barLayer2;
    delete barLayer3;
    delete fish;
    delete tipA;
    delete tipB;
}

GUIControl* LoadMenu::createBarControl(const std::string& sprite) {
    GUISkin* skin = GUISkin::Skin();
    auto* control = new GUIControl();
    control->Parent = holder;
    control->Size = skin->SizeFromRect(sprite);
    control->Pivot = Vector2(0.5f, 0.5f);
    control->TextureBox = skin->Rect(sprite);
    FitToScreenController::I()->ajustPos(control, Vector2(0.5f, 0.5f), nullptr);
    FitToScreenController::I()->ajustSize(control, 1.f);
    return control;
}

// Run once, by the constructor: another call would build a second set of controls over the
// pointers to the first.
void LoadMenu::init() {
    UtilityController* utility = UtilityController::I();
    // The number of tips comes from the string table, so each language can have its own count.
    const int count = utility->stringToInt(services.getLocalizedString("TXT__LOADING_TOTAL_NUMBER_OF_TEXTS"));
    if (count <= 0) {
        utility->writeWarning("void LoadMenu::init(){ ", "", "no text found for loading");
        return;
    }
    const unsigned r = sys::Random::next32() % 100u;
    // r is 0 to 99, so the result is below count: with 7 tips, 99 gives 6.93, cut to 6, and 14
    // gives 0.98, cut to 0.
    const int tip = static_cast<int>(static_cast<float>(r) * 0.01f * static_cast<float>(count));
    const std::string key = "TXT__LOADING" + utility->intToString(tip, true);

    barLayer1 = createBarControl("top menu/progressbar_layer01");
    barLayer2 = createBarControl("top menu/progressbar_layer02");
    barLayer3 = createBarControl("top menu/progressbar_layer03");
    const bool daror = TovikTypeController::I()->getType_cur() == TOVIKTYPE::DAROR;
    fish = createBarControl(daror ? "top menu/progressbar_fish_daror" : "top menu/progressbar_fish");
    // Kept because the layer's own texture box is overwritten by each progress call.
    fullBox = barLayer2->TextureBox.Get();
    left = fullBox.left;
    width = fullBox.right - fullBox.left;
    halfWidth = width * 0.5f;
    // The window starts on the right half of the texture and slides left as loading goes on.
    windowStart = left + halfWidth;
    // Needs the fields above; it narrows the layer from its full texture to the window for no
    // progress.
    request_show_loadProgress(0.f);

    tipA = createCentredLabel(services.getLocalizedString(key + "_PART_A"), kTipBox, kTipAColour, holder,
                              Vector2(0.5f, 0.7f));
    tipB = createCentredLabel(services.getLocalizedString(key + "_PART_B"), kTipBox, kTipBColour, holder,
                              Vector2(0.5f, 0.33f));
}

void LoadMenu::request_show_loadProgress(float progress) {
    // The clamp also keeps the window inside fullBox, so it never shows neighbouring atlas pixels.
    const float p = std::min(1.f, std::max(0.f, progress));
    shownProgress = p;
    // The progress is stored before this check, so getLoadProgress follows even when there is no
    // bar.
    if (!barLayer2) return;
    // With left 100 and width 200 the window starts at 200; at p = 0.25 it begins at 175 and ends
    // at 275, and at p = 1 it covers 100 to 200.
    const float a = windowStart + (left - windowStart) * p;
    barLayer2->TextureBox = Box(a, fullBox.top, a + halfWidth, fullBox.bottom);
    barLayer2->MakeVisualizeDirty();
}
