/*
 * Builds one day's row for the calendar: title, tagline, play button, a closed and an open
 * present, and a line of lights. The controls hang from rowBox, which hangs from holder, and all
 * of them are deleted by hand in onDestroy(). Pressing the row selects it and attaches Move() to
 * the row's updates; releasing it or dragging too far detaches it again. A click on play goes to
 * XmasMenuLogicController with the row's day.
 */
#include "game/xmas/XmasScrollItem.h"

#include "game/core/Globals.h"
#include "game/xmas/XmasLayout.h"
#include "game/xmas/XmasMenuLogicController.h"
#include "libs/GuiSystem2/GUIInputManager.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
const char* const kLightOff = "xmas/menu1/light_off";
// Lights 0, 1, 2 of a day done in one run.
const char* const kLightsOn[] = {"xmas/menu1/light_red", "xmas/menu1/light_green", "xmas/menu1/light_blue"};
// Serves both as the number of lights and as the mission count that lights them, so kLightsOn
// needs at least this many entries.
const int kDaysDone = 3;
const GUIColour kWhite(1.f, 1.f, 1.f, 1.f);
const GUIColour kBlack(0.f, 0.f, 0.f, 1.f);

// Returns its argument so that it can wrap a creation call.
GUIControl* passThrough(GUIControl* c) {
    c->PassThrough = true;
    return c;
}
} // namespace

XmasScrollItem::XmasScrollItem(float width, bool beige, UnlockDate* date, XMAS_DAY::type day)
    : unlockDate(date), day(day) {
    // Has to come first, because it creates the rowBox that the handlers below are attached to.
    init(width, beige);
    rowBox->Down += event_handler(this, &XmasScrollItem::Down);
    rowBox->Up += event_handler(this, &XmasScrollItem::Up);
}

void XmasScrollItem::init(float width, bool beige) {
    holder = passThrough(new GUIControl());
    rowBox = passThrough(new GUIControl());
    rowBox->Parent = holder;
    XmasLayout::setSprite(rowBox, beige ? "score menu/box_beige" : "score menu/box_tovik", true);
    // The height follows from the width: 500 wide gives 200 high. It is set before the children
    // are made because the tagline takes its size from it, here 350 by 50.
    rowBox->Size = Vector2(width, 0.4f * width);
    rowBox->Pivot = Vector2(0.f, 1.f);

    titleContainer = passThrough(XmasLayout::sprite(rowBox, "shop menu/item_title_container", Vector2(0.f, 0.5f),
                                                    Vector2(0.025f, 0.8f), rowBox));
    titleLabel = XmasLayout::label("title", 0, Vector2(0.f, 0.5f), Vector2(0.9f) * titleContainer->Size(), kWhite,
                                   LABEL_SCALE_GROUP::SCALEGROUP_XMAS_DAYITEM_TITLE, titleContainer,
                                   Vector2(0.025f, 0.5f));
    taglineLabel = XmasLayout::label("text1", 0, Vector2(0.f, 0.5f), Vector2(0.7f, 0.25f) * rowBox->Size(), kBlack,
                                     LABEL_SCALE_GROUP::SCALEGROUP_XMAS_DAYITEM_TEXT, rowBox, Vector2(0.035f, 0.55f));
    playButton = XmasLayout::sprite<VXButton>(rowBox, "xmas/menu1/btn_play", Vector2(0.5f), Vector2(0.85f, 0.5f), rowBox);
    playButton->Click += event_handler(this, &XmasScrollItem::PlayClicked);
    closedPresent = passThrough(
        XmasLayout::sprite(rowBox, "xmas/menu1/present", Vector2(0.5f, 0.f), Vector2(0.6f, 0.05f), rowBox));
    openPresent = passThrough(
        XmasLayout::sprite(rowBox, "xmas/menu1/present_open", Vector2(0.5f, 0.f), Vector2(0.65f, 0.05f), rowBox));
    // Both presents start hidden, so none is seen until showPresent() picks one.
    closedPresent->Visible = false;
    openPresent->Visible = false;
    // The lights sit at 0.1, 0.25 and 0.4 of the row, left to right, in the order of kLightsOn.
    for (int i = 0; i < kDaysDone; ++i)
        lights.push_back(passThrough(
            XmasLayout::sprite(rowBox, kLightOff, Vector2(0.5f, 0.f), Vector2(0.1f + 0.15f * i, 0.05f), rowBox)));
}

void XmasScrollItem::onDestroy() {
    // Takes Move() off the row's updates while rowBox still exists. The deletes below then go from
    // children to parents, with holder last.
    deselect();
    delete titleLabel;
    delete taglineLabel;
    for (GUIControl* c : lights) delete c;
    delete openPresent;
    delete closedPresent;
    delete playButton;
    delete titleContainer;
    delete rowBox;
    delete holder;
}

void XmasScrollItem::setTitle(const std::string& text) { titleLabel->setText(text); }

void XmasScrollItem::setText1(const std::string& text) { taglineLabel->setText(text); }

void XmasScrollItem::setNumMissionCompleted(int n) {
    // Partial progress shows nothing: the three missions count only when done in one run.
    if (n < kDaysDone) return;
    // Lights are only switched on here; a later call with a smaller count leaves them lit.
    for (int i = 0; i < kDaysDone; ++i) XmasLayout::setSprite(lights[i], kLightsOn[i]);
}

void XmasScrollItem::showPresent(bool open) {
    // The two are set as opposites, so after this call exactly one present is visible.
    openPresent->Visible = open;
    closedPresent->Visible = !open;
}

void XmasScrollItem::enablePlay(bool on) {
    playButton->Enabled = on;
    playButton->MakeVisualizeDirty();
}

void XmasScrollItem::Down(GUIControl::EventData* data) {
    // Stored before select() attaches Move(), which measures the drag from this point.
    downPosition = data->position;
    select();
}

void XmasScrollItem::Up(GUIControl::EventData*) { deselect(); }

void XmasScrollItem::select() {
    // Keeps Move() from being attached twice; deselect() removes it once, so the two must stay
    // paired.
    if (selected) return;
    selected = 1;
    rowBox->Update += event_handler(this, &XmasScrollItem::Move);
    rowBox->Colour = kWhite;
}

void XmasScrollItem::deselect() {
    // Release, a long drag and onDestroy() all end here, often after the row is already
    // deselected, and then nothing is left to detach.
    if (!selected) return;
    selected = 0;
    rowBox->Update -= event_handler(this, &XmasScrollItem::Move);
    rowBox->Colour = kWhite;
}

void XmasScrollItem::Move(GUIControl::UpdateData data) {
    const Vector2 d = data.input->GetPosition(0) - downPosition;
    const float limit = 0.1f * Globals::I()->getScreenWH();
    // Squares are compared, which saves the root. With a screen measure of 1000 the limit is 100:
    // a drag of (60, 80) gives 10000 and keeps the row selected, while (61, 80) gives 10121 and
    // deselects it.
    if (d.x * d.x + d.y * d.y > limit * limit) deselect();
}

void XmasScrollItem::PlayClicked(GUIControl::EventData*) { XmasMenuLogicController::I()->ntf_menu1_butclick_play(day); }
