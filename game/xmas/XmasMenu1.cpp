/*
 * Lays out the calendar page: a box with the counter on top of it, the trophy button below it and
 * a clipped window inside it for the scrolling list of days. The constructor reads the
 * achievements and the inventory once and builds the page from them. Afterwards update, activate
 * and deActivate are only passed on to the list, and a click on the trophy button goes to
 * XmasMenuLogicController.
 */
#include "game/xmas/XmasMenu1.h"

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/shop/Inventory.h"
#include "game/xmas/UnlockDate.h"
#include "game/xmas/XmasAchievementController.h"
#include "game/xmas/XmasDef.h"
#include "game/xmas/XmasLayout.h"
#include "game/xmas/XmasMenuLogicController.h"
#include "game/xmas/XmasScrollItem.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/ScrollPanel.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
// The calendar's year: nothing compares it with the clock, so every day can be played.
const int kYear = 2012;
const int kDecember = 12;
// The number of accomplished missions, one for each slot of a day, at which a row shows its
// present open.
const int kDaysDone = 3;
} // namespace

XmasMenu1::XmasMenu1(MENU_TYPE type) : XmasPage(type) {
    FitToScreenController* fit = FitToScreenController::I();
    box = XmasLayout::panel(holder, "score menu/box_boarder", Vector2(0.9f, 0.66f), nullptr, Vector2(0.5f, 0.5f),
                            Vector2(0.5f, 0.44f), nullptr);
    presentCounter = XmasLayout::sprite(box, "xmas/menu1/present_counter", Vector2(0.5f, 0.f), Vector2(0.5f, 1.f), box);
    // Read once; nothing in this class changes the counter while the page exists.
    const std::string count = UtilityController::I()->intToString(XmasAchievementController::I()->getNumCompleted(), true);
    counterLabel = XmasLayout::label(count + "/25", 0, Vector2(0.f, 0.5f), Vector2(0.5f) * presentCounter->Size(),
                                     GUIColour(1.f, 1.f, 1.f, 1.f), LABEL_SCALE_GROUP::NO_SCALEGROUP, presentCounter,
                                     Vector2(0.5f, 0.4f));

    const float m = 0.025f * Globals::I()->getScreenWH();
    listWindow = new GUIControl();
    listWindow->Parent = box;
    listWindow->TextureBox = Box(0, 0, 0, 0);
    // The window is m smaller than the box on both axes and centred in it, which leaves m / 2 on
    // each side: a box of 400 by 300 with m = 10 gives 390 by 290 and a border of 5.
    listWindow->Size = box->Size() - Vector2(m);
    listWindow->Pivot = Vector2(0.5f, 0.5f);
    listWindow->Position = Vector2(0.5f) * box->Size();
    listWindow->clipChildren = true;

    scrollList = new ScrollPanel(listWindow->Size());
    scrollList->getHolder()->Parent = listWindow;
    fit->ajustPos(scrollList->getHolder(), Vector2(0.f, 1.f), listWindow);
    initItems();

    trophyButton = new VXButton();
    trophyButton->Parent = box;
    XmasLayout::setSprite(trophyButton, "xmas/menu1/btn_trophyroom");
    trophyButton->Size = GUISkin::Skin()->SizeFromRect("xmas/menu1/btn_trophyroom");
    fit->ajustSizeFitParentWidth(trophyButton, box, 1.f);
    trophyButton->Pivot = Vector2(0.5f, 1.f);
    fit->ajustPos(trophyButton, Vector2(0.5f, 0.f), box);
    trophyButton->Click += event_handler(this, &XmasMenu1::AchievementsClicked);
}

XmasMenu1::~XmasMenu1() {
    // Children are deleted before the controls they hang on: the label before the counter sprite,
    // the list before its window, the box last. The rows are left to the scroll list.
    delete counterLabel;
    delete scrollList;
    delete trophyButton;
    delete presentCounter;
    delete listWindow;
    delete box;
}

void XmasMenu1::initItems() {
    const float width = listWindow->Size().x;
    for (int d = XMAS_DAY::FIRST; d <= XMAS_DAY::LAST; ++d) {
        const auto day = static_cast<XMAS_DAY::type>(d);
        // d + 1 turns the day index into the date, so index 0 is December 1st, and the flag
        // alternates from row to row.
        auto* row = new XmasScrollItem(width, d % 2 == 0, new UnlockDate(d + 1, kDecember, kYear), day);
        // A day without a definition still gets its row, only without texts, so that getRow can go
        // on using the day as index.
        if (XmasDayDef* def = XmasDef::I()->getDayDef(day)) {
            row->setTitle(def->getTitleA());
            row->setText1(def->getTitleB());
            row->setText2(def->getText());
        }
        const int done = Inventory::I()->get_xmas_num_mission_accomplished(day);
        row->setNumMissionCompleted(done);
        scrollList->addItem(row);
        rows.push_back(row);
        if (done == kDaysDone)
            row->setPresentOpen();
        else
            row->setPresentClosed();
    }
}

void XmasMenu1::update() { scrollList->update(); }

void XmasMenu1::activate() { scrollList->request_activate(); }

void XmasMenu1::deActivate() { scrollList->request_deActivate(); }

void XmasMenu1::AchievementsClicked(GUIControl::EventData*) {
    XmasMenuLogicController::I()->request_show_all_achievements();
}
