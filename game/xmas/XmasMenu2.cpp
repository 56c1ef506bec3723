/*
 * Runs the advent day page: it lays out missions, lights and booster offers, and after a run it
 * replays the result step by step. The mission and booster boxes exist only once their info has
 * been set; requst_update_lights then starts the replay, which advances only through update. Two
 * nested state machines drive it: evaluationStep walks through the slots, and state carries on
 * with the pause, the gifts and the trophy room. Whether a mission is done is asked anew from
 * XmasMissionController each time, so its results must last through FINISH.
 */
#include "game/xmas/XmasMenu2.h"

#include <algorithm>

#include "game/core/Globals.h"
#include "game/core/SoundDef.h"
#include "game/level/ParticleController2.h"
#include "runtime/engine/Layer.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/menus/MoneyStatsPanel.h"
#include "game/services/FlurryController.h"
#include "game/shop/GiftController.h"
#include "game/shop/WallPaper.h"
#include "game/xmas/XmasAchievementController.h"
#include "game/xmas/XmasBoosterBox.h"
#include "game/xmas/XmasLayout.h"
#include "game/xmas/XmasMenuLogicController.h"
#include "game/xmas/XmasMissionBox.h"
#include "game/xmas/XmasMissionController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
const char* const kBottom = "xmas/menu2/box_color_bottom";
const char* const kFrame = "xmas/menu2/box_color_frame";
const char* const kColour = "xmas/menu2/box_color_01";
const char* const kLightOff = "xmas/menu2/light_off";

// The lights in building order, centre first, so that the outer ones are drawn over it.
struct LightRow {
    int slot;
    Vector2 at;
    const char* lit;
};
// The row order is not the slot order, the first row being slot 1, so a row has to be found by its
// slot and not by index.
const LightRow kLights[] = {{1, Vector2(0.5f, 1.08f), "xmas/menu2/light_green"},
                            {0, Vector2(0.3f, 1.03f), "xmas/menu2/light_red"},
                            {2, Vector2(0.7f, 1.03f), "xmas/menu2/light_blue"}};
const int kSlots = 3;

const Vector2 kBoosterPlaces[BOOSTER_SLOT::NUM_SLOTS] = {Vector2(0.2f, 0.48f), Vector2(0.5f, 0.48f),
                                                         Vector2(0.8f, 0.48f)};

// Updates spent on one slot and after the last one.
const int kPause = 30;
const int kEffectZ = 13;
const GUIColour kWhite(1.f, 1.f, 1.f, 1.f);
const GUIColour kRuleColour(0.2f, 0.1f, 0.f, 1.f);

bool accomplished(int slot) {
    return XmasMissionController::I()->isMissionAccomplished(static_cast<XmasMissionController::MISSIONIDX>(slot));
}

void setEnabled(GUIControl* c, bool on) {
    c->Enabled = on;
    c->MakeVisualizeDirty();
}

// Width less 2m, height less the given inset, and m lower.
void inset(GUIControl* c, float m, float height) {
    // With the pivot at the top centre this leaves m free at the left, right and top. The height
    // decides about the bottom: for m = 10, a height of 100 less 10 keeps the lower edge where it
    // was, while 200 less 20 leaves 10 free below as well.
    c->Size = c->Size() - Vector2(2.f * m, height);
    c->Position = c->Position() - Vector2(0.f, m);
}
} // namespace

// The lights vector gets its three entries before the panels are built, because
// init_uppder_menu_panel writes them by slot index and not in order.
XmasMenu2::XmasMenu2(MENU_TYPE type) : XmasPage(type), lights(kSlots, nullptr) {
    init_uppder_menu_panel();
    init_lower_menu_panel();
    init_other_stuff();
}

XmasMenu2::~XmasMenu2() {
    // The boxes go first, since they were built on the cells and the lower frame, and the panels
    // go last, from the inside out. Slots that were never filled hold null, on which delete does
    // nothing.
    for (XmasMissionBox* box : missionBoxes) delete box;
    for (XmasBoosterBox* box : boosterBoxes) delete box;
    delete wallet;
    delete titleLabel;
    delete ruleLabel;
    for (GUIControl* c : lights) delete c;
    for (GUIControl* c : missionCells) delete c;
    for (GUIControl* c : {static_cast<GUIControl*>(playButton), static_cast<GUIControl*>(backButton), boostersHeader,
                          lowerColourArea, lowerFrame, lowerPanel, topOrnament, titleContainer, titleArea, upperFrame,
                          upperPanel})
        delete c;
}

void XmasMenu2::init_uppder_menu_panel() {
    upperPanel = XmasLayout::panel(holder, kBottom, Vector2(0.9f, 0.275f), nullptr, Vector2(0.5f), Vector2(0.5f, 0.625f),
                                   nullptr);
    upperFrame = XmasLayout::panel(upperPanel, kFrame, Vector2(1.f, 0.95f), upperPanel, Vector2(0.5f, 1.f),
                                   Vector2(0.5f, 1.f), upperPanel);
    const float m = 0.01f * upperFrame->Size().x;
    titleArea = XmasLayout::panel(upperFrame, kColour, Vector2(1.f, 0.5f), upperFrame, Vector2(0.5f, 1.f),
                                  Vector2(0.5f, 1.f), upperFrame);
    inset(titleArea, m, m);
    const Vector2 area = titleArea->Size();
    // Three cells and the two gaps between them fill the width exactly: for a width of 306 and m =
    // 3 a cell is 100 wide, and they start at 0, 103 and 206.
    const Vector2 cellSize((area.x - 2.f * m) / kSlots, area.y);
    for (int i = 0; i < kSlots; ++i) {
        auto* cell = new GUIControl();
        cell->Parent = titleArea;
        XmasLayout::setSprite(cell, "xmas/menu2/condition_container", true);
        cell->Size = cellSize;
        cell->Pivot = Vector2(0.f, 1.f);
        // The pivot is the cell's top left corner and y = 0 is the lower edge of the title area,
        // so the cells hang below their parent and fill the other half of the frame.
        cell->Position = Vector2(i * (cellSize.x + m), 0.f);
        missionCells.push_back(cell);
    }
    for (const LightRow& row : kLights)
        lights[row.slot] = XmasLayout::sprite(upperPanel, kLightOff, Vector2(0.5f, 0.f), row.at, upperPanel);
    topOrnament = XmasLayout::sprite(upperPanel, "xmas/menu2/top_ornament", Vector2(0.5f, 0.f), Vector2(0.5f, 1.f),
                                     upperPanel);
    wallet = new MoneyStatsPanel(topOrnament, Vector2(0.5f, 0.45f));
    wallet->getHolder()->Parent = topOrnament;
    FitToScreenController::I()->ajustPos(wallet->getHolder(), Vector2(0.425f, 0.3f), topOrnament);
    titleContainer = XmasLayout::sprite(titleArea, "shop menu/item_title_container", Vector2(0.5f),
                                        Vector2(0.5f, 0.6f), titleArea);
    titleContainer->PassThrough = true;
    titleLabel = XmasLayout::label("title", 1, Vector2(0.5f), Vector2(0.9f) * titleContainer->Size(), kWhite,
                                   LABEL_SCALE_GROUP::NO_SCALEGROUP, titleContainer, Vector2(0.5f));
    setTitle("not set");
    ruleLabel = XmasLayout::label(services.getLocalizedString("TXT__XMAS_COMPLETE_ALL"), 1, Vector2(0.5f),
                                  Vector2(0.9f, 0.25f) * area, kRuleColour, LABEL_SCALE_GROUP::NO_SCALEGROUP, titleArea,
                                  Vector2(0.5f, 0.2f));
}

void XmasMenu2::init_lower_menu_panel() {
    lowerPanel = XmasLayout::panel(holder, kBottom, Vector2(0.9f, 0.27f), nullptr, Vector2(0.5f), Vector2(0.5f, 0.33f),
                                   nullptr);
    lowerFrame = XmasLayout::panel(lowerPanel, kFrame, Vector2(1.f, 0.95f), lowerPanel, Vector2(0.5f, 1.f),
                                   Vector2(0.5f, 1.f), lowerPanel);
    const float m = 0.01f * lowerFrame->Size().x;
    lowerColourArea = XmasLayout::panel(lowerFrame, kColour, Vector2(1.f), lowerFrame, Vector2(0.5f, 1.f),
                                        Vector2(0.5f, 1.f), lowerFrame);
    // Twice m in height, unlike in the upper panel, because this area fills the whole frame and
    // needs a margin at the bottom too.
    inset(lowerColourArea, m, 2.f * m);
    boostersHeader = XmasLayout::sprite(lowerPanel, "xmas/menu2/use_boosters", Vector2(0.5f), Vector2(0.5f, 1.f),
                                        lowerPanel);
}

void XmasMenu2::init_other_stuff() {
    playButton = XmasLayout::sprite<VXButton>(holder, "xmas/menu2/xmas_start_btn", Vector2(0.5f, 0.f),
                                              Vector2(0.5f, 0.f), nullptr, 0.8f);
    playButton->Click += event_handler(this, &XmasMenu2::PlayClicked);
    backButton = XmasLayout::sprite<VXButton>(holder, "xmas/menu2/btn_back", Vector2(0.5f), Vector2(0.15f, 0.11f),
                                              nullptr);
    backButton->Click += event_handler(this, &XmasMenu2::BackClicked);
}

void XmasMenu2::setTitle(const std::string& text) { titleLabel->setText(text); }

void XmasMenu2::setMissionInfo_(int slot, const std::string& icon, const std::string& text) {
    slot = std::clamp(slot, 0, kSlots - 1);
    if (missionBoxes[slot])
        missionBoxes[slot]->updateText(text);
    else
        missionBoxes[slot] = new XmasMissionBox(icon, text, missionCells[slot]);
}

void XmasMenu2::setBoosterInfo1(const std::string& icon, const std::string& title, const std::string& price,
                                int owned) {
    setBoosterInfo(BOOSTER_SLOT::SLOT_0, icon, title, price, owned);
}

void XmasMenu2::setBoosterInfo2(const std::string& icon, const std::string& title, const std::string& price,
                                int owned) {
    setBoosterInfo(BOOSTER_SLOT::SLOT_1, icon, title, price, owned);
}

void XmasMenu2::setBoosterInfo3(const std::string& icon, const std::string& title, const std::string& price,
                                int owned) {
    setBoosterInfo(BOOSTER_SLOT::SLOT_2, icon, title, price, owned);
}

void XmasMenu2::setBoosterInfo(BOOSTER_SLOT::TYPE slot, const std::string& icon, const std::string& title,
                               const std::string& price, int owned) {
    // An existing box is kept, so a changed price or title does not reach it; new counts go
    // through setBoosterNumberIndicator.
    if (!boosterBoxes[slot]) createBoosterBox(kBoosterPlaces[slot], icon, title, price, owned, slot);
}

void XmasMenu2::createBoosterBox(const Vector2& at, const std::string& icon, const std::string& title,
                                 const std::string& price, int owned, BOOSTER_SLOT::TYPE slot) {
    // A direct call replaces the slot's box, so a pointer from getBoosterBox is no longer valid
    // after it. The slot is used as an index unchecked and must be 0 to 2.
    delete boosterBoxes[slot];
    boosterBoxes[slot] = new XmasBoosterBox(lowerFrame, at, icon, title, price, owned, slot);
}

// Called regularly while the page is shown, it moves the replay on by at most one state per call.
// The normal path is EVALUATING, PAUSE, FINISH; a full day then goes to TROPHY_ROOM or
// ALL_DAYS_PRESENT, any other result through ALL_DAYS_CHECK, and all end in DONE. IDLE and DONE
// only update the wallet and the boxes.
void XmasMenu2::update() {
    wallet->update();
    for (XmasBoosterBox* box : boosterBoxes)
        if (box) box->update();
    for (XmasMissionBox* box : missionBoxes)
        if (box) box->update();
    switch (state) {
    case EVALUATING:
        if (!updateMissionEvaluation()) break;
        waitCounter = 0;
        state = PAUSE;
        if (XmasMissionController::I()->isAllMissionsAccomplished()) {
            const float w = Globals::I()->getScreenWidth(), h = Globals::I()->getScreenHeight();
            ParticleController2::I()->create(ParticleController2::PST_NEW_HISCORE, eng::Point(0.5f * w, 1.1f * h),
                                             Globals::I()->getActiveLayer(), kEffectZ);
            SoundDef::I()->ntf_new_hiscore();
        }
        break;
    case PAUSE:
        // The old value is compared, so with kPause = 30 the values 0 to 30 wait and 31 goes on:
        // the state lasts 32 updates.
        if (waitCounter++ > kPause) state = FINISH;
        break;
    case FINISH:
        // The flow resets the missions only on its own step, after this one has asked about them.
        XmasMenuLogicController::I()->ntf_menu2_done_evalution();
        if (XmasMissionController::I()->isAllMissionsAccomplished()) {
            GiftController::I()->ntf_xmas_challenge_accomplished_three_missions();
            // The present for all days takes the place of the trophy room; a replay never leads to
            // both.
            state = gotAllAchievements() ? ALL_DAYS_PRESENT : TROPHY_ROOM;
        } else {
            state = ALL_DAYS_CHECK;
        }
        turnOffLights();
        break;
    case ALL_DAYS_CHECK:
        // A day that was not completed still gets the check for all days, but it never opens the
        // trophy room.
        state = gotAllAchievements() ? ALL_DAYS_PRESENT : DONE;
        break;
    case ALL_DAYS_PRESENT:
        // Stays in this state and asks again on each update until no modal view is active, so the
        // present does not come on top of an open message.
        if (ModalViewMessageController::I()->modalviewActive()) break;
        GiftController::I()->ntf_xmas_all_challenges_has_been_accomplished();
        state = DONE;
        break;
    case TROPHY_ROOM:
        if (ModalViewMessageController::I()->modalviewActive()) break;
        XmasMenuLogicController::I()->request_show_all_achievements();
        state = DONE;
        break;
    default: break;
    }
}

// Not a plain query, since a true answer also requests the wallpaper. A replay asks once: in
// FINISH after a full day, otherwise in ALL_DAYS_CHECK.
bool XmasMenu2::gotAllAchievements() {
    if (!XmasAchievementController::I()->checkIfGotAllAchievements()) return false;
    // Granted at once: the present below may wait for a message to close, and the page may go first.
    WallPaper::I()->request_buy_wallpaper(ShopDef::WALLPAPER_TOVIK, true);
    return true;
}

void XmasMenu2::requst_update_lights() {
    // Step 0 means finished, so without this the first update would end the evaluation before a
    // single slot was shown.
    evaluationStep = 1;
    state = EVALUATING;
    if (XmasMissionController::I()->isAllMissionsAccomplished()) {
        // Unlocked at the start of the replay, so it does not depend on the page staying open and
        // comes before gotAllAchievements asks about all days.
        XmasAchievementController::I()->request_unlock_achievementForActiveDay();
        FlurryController::I()->ntf_xmas_accomplish_challenge(XmasController::I()->get_xmas_day());
    }
    // A call during a running replay starts again at the first slot.
    nextSlot = 0;
}

// Returns true once all slots have been shown, and does one step per call: 1 picks the next slot
// or ends, 2 waits, 3 evaluates. A slot takes 1 + 32 + 1 = 34 calls, so three take 102; call 103
// finds nextSlot at 3 and sets step 0, and call 104 returns true.
bool XmasMenu2::updateMissionEvaluation() {
    switch (evaluationStep) {
    case 0: return true;
    case 1:
        if (nextSlot > kSlots - 1) {
            evaluationStep = 0;
        } else {
            pauseCounter = 0;
            evaluationStep = 2;
        }
        return false;
    case 2:
        if (pauseCounter++ > kPause) evaluationStep = 3;
        return false;
    default:
        evaluateMission(nextSlot);
        ++nextSlot;
        evaluationStep = 1;
        return false;
    }
}

// Shows one slot's result: a done mission lights its lamp with a particle effect, a missed one
// leaves it off, and the mission box is told the result either way. A slot outside 0 to 2 is
// clamped, so 5 evaluates slot 2.
void XmasMenu2::evaluateMission(int slot) {
    slot = std::clamp(slot, 0, kSlots - 1);
    const bool done = accomplished(slot);
    if (done) {
        GUIControl* light = lights[slot];
        for (const LightRow& row : kLights)
            if (row.slot == slot) XmasLayout::setSprite(light, row.lit);
        // Half the light's size is its centre in its own space; the particles hang on the active
        // layer and not on the light, so the point is converted to world coordinates.
        const Vector2 centre = light->LocalToWorld(Vector2(0.5f) * light->Size());
        ParticleController2::I()->create(ParticleController2::PST_AREASMALL_BLING, eng::Point(centre.x, centre.y),
                                         Globals::I()->getActiveLayer(), kEffectZ);
    }
    if (missionBoxes[slot]) missionBoxes[slot]->request_show_accomplished(done);
}

void XmasMenu2::turnOffLights() {
    for (GUIControl* light : lights) XmasLayout::setSprite(light, kLightOff);
}

void XmasMenu2::request_enable_back_button(bool on) { setEnabled(backButton, on); }

void XmasMenu2::request_enable_play_button(bool on) { setEnabled(playButton, on); }

void XmasMenu2::request_enable_booster_buttons(bool on) {
    // A slot whose info was never set has no box and is skipped.
    for (XmasBoosterBox* box : boosterBoxes) {
        if (!box) continue;
        if (on)
            box->enable();
        else
            box->disable();
    }
}

// The flags are independent and applied in this order, so clear wins: with all three set, the
// boxes end up in state NONE. With done and notDone alone, each existing box gets the state that
// fits its mission.
void XmasMenu2::request_show_accomplished_missions(bool done, bool notDone, bool clear) {
    if (done) show_accmplished_missions();
    if (notDone) show_not_accmplished_missions();
    if (clear) dont_show_accomplished_state_on_missions();
}

// Sets the state directly, without the lights, particles and waiting of the replay.
void XmasMenu2::show_accmplished_missions() {
    for (int slot = 0; slot < kSlots; ++slot)
        if (missionBoxes[slot] && accomplished(slot))
            missionBoxes[slot]->set_accomplished_state(XmasMissionBox::SHOW_STATE::DONE);
}

void XmasMenu2::show_not_accmplished_missions() {
    for (int slot = 0; slot < kSlots; ++slot)
        if (missionBoxes[slot] && !accomplished(slot))
            missionBoxes[slot]->set_accomplished_state(XmasMissionBox::SHOW_STATE::NOT_DONE);
}

void XmasMenu2::dont_show_accomplished_state_on_missions() {
    for (XmasMissionBox* box : missionBoxes)
        if (box) box->set_accomplished_state(XmasMissionBox::SHOW_STATE::NONE);
}

void XmasMenu2::BOT_TEST_request_buy_boosters(int n) {
    // n is the number of slots to buy from, starting at slot 0, with one request for each: 2 asks
    // slots 0 and 1, 5 is cut to the three slots, and 0 or less does nothing.
    for (int slot = 0; slot < std::min(n, static_cast<int>(BOOSTER_SLOT::NUM_SLOTS)); ++slot)
        if (boosterBoxes[slot]) boosterBoxes[slot]->request_buy_booster();
}

void XmasMenu2::setBoosterNumberIndicator(BOOSTER_SLOT::TYPE slot, int n) {
    // A slot out of range is ignored here, not clamped as in evaluateMission, so a wrong number
    // cannot change another slot's count.
    if (slot >= 0 && slot < BOOSTER_SLOT::NUM_SLOTS && boosterBoxes[slot]) boosterBoxes[slot]->setBoosterNumber(n);
}

// Both clicks are only reported; what follows is decided in XmasMenuLogicController.
void XmasMenu2::PlayClicked(GUIControl::EventData*) { XmasMenuLogicController::I()->ntf_menu2_butclick_TEMPPLAY(); }

void XmasMenu2::BackClicked(GUIControl::EventData*) { XmasMenuLogicController::I()->ntf_menu2_butclick_TEMPBACK(); }
