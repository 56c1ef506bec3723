/*
 * Builds the metre counter on first use and rewrites its text only when the number changes.
 */
#include "game/run/MilesPanel2.h"

#include "game/core/UtilityController.h"
#include "game/run/CounterControls.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

MilesPanel2::~MilesPanel2() { delete controls; }

void MilesPanel2::initialize() {
    if (controls) return;
    controls = new CounterControls("ingame signs/gui_meters", Vector2(0.2f, 0.95f), "", 0.9f);
    // controls is already set, so the initialize call inside returns at once instead of recursing.
    request_setMiles(0);
}

void MilesPanel2::request_setMiles(int m) {
    initialize();
    // shown lets the first 0 through, although shownMiles starts at 0.
    if (shown && m == shownMiles) return;
    shown = true;
    shownMiles = m;
    controls->label->setText(UtilityController::I()->intToString(m, true));
}
