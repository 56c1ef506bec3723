/*
 * Builds the shop's scrolling list from the catalogue and turns taps on its rows into purchases or
 * selections. The constructor lays out the frame and fills it section by section; a tapped row
 * comes back through ntf_shopItemClicked(), which sorts it by section. Power-ups, abilities and
 * wallpapers change their row at once, while utilities, characters and themes toggle a selection
 * controller, whose changed state code makes update() redraw that group. The inventory's counts
 * give the rows their starting levels, and a paused run locks the utilities.
 */
#include "game/shop/ShopMenu.h"

#include <initializer_list>

#include "game/core/UtilityController.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/menus/MoneyStatsPanel.h"
#include "game/run/PointsController.h"
#include "game/services/AdController.h"
#include "game/services/FlurryController.h"
#include "game/shop/ContinueController.h"
#include "game/shop/IngameValutaController.h"
#include "game/shop/Inventory.h"
#include "game/shop/SeasonthemesShopItemSelectedController.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopItemBase.h"
#include "game/shop/ShopItemDelimiter.h"
#include "game/shop/ShopPageLayout.h"
#include "game/shop/ToviktypeShopItemSelectedController.h"
#include "game/shop/UtilityShopItemSelectedController2.h"
#include "game/shop/WallPaper.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/ScrollPanel.h"
#include "libs/GuiSystem2/VXButton.h"

namespace {
using S = ShopDef;

// The listed sections: their header text and their catalogue lists.
struct Section {
    S::SHOP_ITEM_BASE_TYPE type;
    const char* headerKey;
    // Pointers to Shop's member functions let one loop walk whichever list the section has.
    int (Shop::*count)() const;
    ShopItemBase* (Shop::*item)(int) const;
};
const Section kSections[] = {
    {S::POWERUP, "TXT__MENU_USESTARS_DELIMITER_POWERUPS", &Shop::getNumShopItems_powerup, &Shop::getShopItem_powerup},
    {S::TOVIKTYPE, "TXT__MENU_USESTARS_DELIMITER_TOVIK", &Shop::getNumShopItems_tovikType,
     &Shop::getShopItem_tovikType},
    {S::ABILITY, "TXT__MENU_USESTARS_DELIMITER_ABILITIES", &Shop::getNumShopItems_ability, &Shop::getShopItem_ability},
    {S::UTILITY, "TXT__MENU_USESTARS_DELIMITER_UTILITIES", &Shop::getNumShopItems_utility, &Shop::getShopItem_utility},
};
// Themes and wallpapers are asked for too, and list nothing.
const S::SHOP_ITEM_BASE_TYPE kListOrder[] = {S::POWERUP, S::TOVIKTYPE, S::ABILITY, S::UTILITY, S::SEASONTHEME,
                                              S::WALLPAPER};

const int kLastPowerupLevel = 4;
const int kLastAbilityLevel = 1;
// Updates in focus after which the page lets ads show.
const int kAdDelay = 60;

// The price put on the row is also what buyLevel() charges, so showing a level sets the cost of
// the next tap.
void showLevel(ShopItem* row, const ShopItemBase* item, int level) {
    row->setPrice(item->getPrice(level));
    row->setText1(item->getText1(level));
    row->setText2(item->getText2(level));
}

// A paused run has begun: a head start or a continue bought now would be paid for and never used.
bool utilitiesForSale() { return !MenuLogicController::I()->isGamePaused(); }

// A group's rows follow its selection once its code has changed.
template <class Selection>
void refresh(const Selection* selection, int& lastCode, std::initializer_list<S::SHOP_ITEM_TYPE> items,
             ShopMenu* page, void (ShopMenu::*select)(S::SHOP_ITEM_TYPE),
             void (ShopMenu::*deselect)(S::SHOP_ITEM_TYPE)) {
    // lastCode is the caller's field and starts at -1, so the first call redraws the rows for any
    // other code; after that an unchanged code costs only this comparison. It is stored before the
    // rows are touched, so a type without a row gives its warning once per change and not every
    // frame.
    const int code = selection->getStateCode();
    if (code == lastCode) return;
    lastCode = code;
    // Each type gets one of the two calls, so when the choice moves from one character to the
    // other, a single pass marks the new row and releases the old one.
    for (S::SHOP_ITEM_TYPE type : items) (page->*(selection->isSelected(type) ? select : deselect))(type);
}
} // namespace

ShopMenu::ShopMenu(MENU_TYPE type) : MenuPage(type), mHolder(new GUIControl()) {
    // From here on the inventory can call into this page, so the destructor has to take both
    // handlers off again.
    Inventory::I()->GotPresentAutomn += event_handler(this, &ShopMenu::callback_got_present_automn);
    Inventory::I()->GotPresentWinter += event_handler(this, &ShopMenu::callback_got_present_winter);
    layout();
}

ShopMenu::~ShopMenu() {
    delete mHolder;
    delete mBox;
    delete mScrollArea;
    delete mStarCounter;
    delete mStarsPanel;
    delete mScrollPanel;
    delete mGetStarsButton;
    // existing() may return null, and then there is nothing to unsubscribe from.
    if (Inventory* inventory = Inventory::existing()) {
        inventory->GotPresentAutomn -= event_handler(this, &ShopMenu::callback_got_present_automn);
        inventory->GotPresentWinter -= event_handler(this, &ShopMenu::callback_got_present_winter);
    }
}

void ShopMenu::layout() {
    FitToScreenController* fit = FitToScreenController::I();
    mBox = ShopPageLayout::createBox(mHolder, Vector2(0.8f, 0.5f), Vector2(0.5f, 0.45f));

    const char* const button = "shop menu/btn_getstars";
    mGetStarsButton = new VXButton();
    mGetStarsButton->Parent = mBox;
    mGetStarsButton->TextureBox = GUISkin::Skin()->Rect(button);
    mGetStarsButton->Size = GUISkin::Skin()->SizeFromRect(button);
    fit->ajustSizeFitParentWidth(mGetStarsButton, mBox, 1.f);
    // The button's bottom centre is put on the box's top centre, so it stands on the box; the star
    // counter then stands on the button in the same way.
    mGetStarsButton->Pivot = Vector2(0.5f, 0.f);
    fit->ajustPos(mGetStarsButton, Vector2(0.5f, 1.f), mBox);
    mGetStarsButton->Click += event_handler(this, &ShopMenu::GetStarsButtonClicked);

    mStarCounter = ShopPageLayout::createStarCounter(mGetStarsButton);
    mStarsPanel = ShopPageLayout::createStarsPanel(mStarCounter);
    mScrollArea = ShopPageLayout::createScrollArea(mBox);
    mScrollPanel = ShopPageLayout::createScrollPanel(mScrollArea);

    // Rows and headers take their width from the finished scroll area; with w at 400 a header is
    // 50 high. One rowCount runs through all sections, so the striping does not restart under a
    // header.
    const float w = mScrollArea->Size().x;
    int rowCount = 0;
    for (S::SHOP_ITEM_BASE_TYPE section : kListOrder) addItemsOfType(section, rowCount, w, 0.125f * w);
}

// rowCount counts rows, not headers or skipped null items: after three power-ups the first
// character is row 4 and gets alternate true. A section that kSections lacks returns before even a
// header is added.
void ShopMenu::addItemsOfType(S::SHOP_ITEM_BASE_TYPE section, int& rowCount, float width, float headerHeight) {
    const Section* found = nullptr;
    for (const Section& s : kSections)
        if (s.type == section) found = &s;
    if (!found) return;
    add(new ShopItemDelimiter(width, headerHeight, mServices.getLocalizedString(found->headerKey)));
    Shop* shop = Shop::I();
    const int n = (shop->*found->count)();
    for (int i = 0; i < n; ++i) {
        ShopItemBase* item = (shop->*found->item)(i);
        if (!item) continue;
        ++rowCount;
        // The catalogue shows the continue at the price the next continue costs.
        if (item->getType() == S::UTILITY_CONTINUE) item->setPrice(0, ContinueController::I()->getPrice());
        // The continue's price must be in the catalogue before this call, which copies the item's
        // price onto the row.
        ShopItem* row = createShopItem(width, rowCount % 2 == 0, item, false);
        add(row);
        if (section == S::UTILITY) mUtilityRows.push_back(row);
        if (section == S::TOVIKTYPE) mCharacterRows.push_back(row);
    }
}

void ShopMenu::add(ScrollItem* item) {
    mScrollPanel->addItem(item);
    listed.push_back(item);
}

ShopItem* ShopMenu::createShopItem(float width, bool alternate, ShopItemBase* item, bool fillIcon) {
    const int level = Inventory::I()->get_num_times_item_upgraded(item->getType());
    auto* row = new ShopItem(width, alternate, item->getSection(), fillIcon);
    row->setIcon(item->getIcon());
    row->setTitle(item->getTitle());
    showLevel(row, item, level);
    row->setType(item->getType());
    row->setNumUpgrades(level);
    row->setShopMenu(this);
    // A power-up is finished at level 4, an ability or wallpaper at level 1. Utilities and
    // characters get their state later, from the first refresh in update().
    const S::SHOP_ITEM_BASE_TYPE section = item->getSection();
    if ((section == S::POWERUP && level == kLastPowerupLevel) ||
        ((section == S::ABILITY || section == S::WALLPAPER) && level == 1))
        row->setVisualState(BUT_VISUAL_STATE::COMPLETE);
    return row;
}

void ShopMenu::update() {
    mScrollPanel->update();
    updateUtilityItems();
    updateSeasonItems();
    updateTovikItems();
    mStarsPanel->update();
    update_show_playhaven_placement();
}

void ShopMenu::updateUtilityItems() {
    refresh(UtilityShopItemSelectedController2::I(), mLastUtilityCode,
            {S::UTILITY_CONTINUE, S::UTILITY_HEADSTART, S::UTILITY_HEADSTART_MEGA}, this,
            &ShopMenu::select_utilityItem, &ShopMenu::deselect_utilityItem);
}

void ShopMenu::updateSeasonItems() {
    refresh(SeasonthemesShopItemSelectedController::I(), mLastThemeCode,
            {S::SEASONTHEME_SUMMER, S::SEASONTHEME_AUTOMN, S::SEASONTHEME_WINTER}, this, &ShopMenu::select_seasonItem,
            &ShopMenu::deselect_seasonItem);
}

void ShopMenu::updateTovikItems() {
    refresh(ToviktypeShopItemSelectedController::I(), mLastCharacterCode, {S::TOVIKTYPE_TOVIK, S::TOVIKTYPE_DAROR},
            this, &ShopMenu::select_tovikItem, &ShopMenu::deselect_tovikItem);
}

const ShopItemBase* ShopMenu::lookup(S::SHOP_ITEM_TYPE type, const char* operation) const {
    const ShopItemBase* item = Shop::I()->getShopItem(type);
    if (!item) UtilityController::I()->writeWarning("ShopMenu::", operation, "itemBase == NULL");
    return item;
}

ShopItem* ShopMenu::findIn(const std::vector<ShopItem*>& rows, S::SHOP_ITEM_TYPE type, const char* operation) const {
    for (ShopItem* row : rows)
        if (row->get_shop_item_type() == type) return row;
    UtilityController::I()->writeWarning("ShopMenu::", operation, "item was not found");
    return nullptr;
}

ShopItem* ShopMenu::findRow(S::SHOP_ITEM_TYPE type) const {
    // The list mixes headers and rows; the cast gives null for a header, which is passed over.
    for (ScrollItem* item : listed)
        if (auto* row = dynamic_cast<ShopItem*>(item); row && row->get_shop_item_type() == type) return row;
    return nullptr;
}

// Treats every utility row of the type and passes silently if there is none. The button is decided
// last: a paused run switches it off for any utility, otherwise the continue's button follows the
// points, off at 0 and on from 1.
void ShopMenu::showUtility(S::SHOP_ITEM_TYPE type, bool selected, const char* operation) {
    const ShopItemBase* item = lookup(type, operation);
    if (!item) return;
    for (ShopItem* row : mUtilityRows) {
        if (row->get_shop_item_type() != type) continue;
        showLevel(row, item, selected ? 1 : 0);
        row->setNumUpgrades(selected ? 1 : 0);
        row->setVisualState(selected ? BUT_VISUAL_STATE::COMPLETE : BUT_VISUAL_STATE::BUY);
        if (!utilitiesForSale()) row->SetButtonEnabled(false);
        // A run without points has nothing to continue.
        else if (type == S::UTILITY_CONTINUE) row->SetButtonEnabled(PointsController::I()->get() > 0);
    }
}

void ShopMenu::select_utilityItem(S::SHOP_ITEM_TYPE type) { showUtility(type, true, "select_utilityItem"); }

void ShopMenu::deselect_utilityItem(S::SHOP_ITEM_TYPE type) { showUtility(type, false, "deselect_utilityItem"); }

void ShopMenu::selectChoice(const std::vector<ShopItem*>& rows, S::SHOP_ITEM_TYPE type, const char* operation) {
    const ShopItemBase* item = lookup(type, operation);
    if (!item) return;
    ShopItem* row = findIn(rows, type, operation);
    if (!row) return;
    showLevel(row, item, 1);
    row->setNumUpgrades(1);
    row->setVisualState(BUT_VISUAL_STATE::COMPLETE);
}

void ShopMenu::deselectChoice(const std::vector<ShopItem*>& rows, S::SHOP_ITEM_TYPE type, const char* operation) {
    const ShopItemBase* item = lookup(type, operation);
    if (!item) return;
    ShopItem* row = findIn(rows, type, operation);
    if (!row) return;
    showLevel(row, item, 0);
    // An owned item that is not chosen must not ask for payment again, so it offers use at price
    // 0. One priced at 250 shows 250 while unowned and 0 once owned and put aside. The reset has
    // to follow showLevel(), which writes the level-0 price.
    if (Inventory::I()->get_num_times_item_upgraded(type) > 0) {
        row->setVisualState(BUT_VISUAL_STATE::USE);
        row->setPrice(0);
    } else {
        row->setVisualState(BUT_VISUAL_STATE::BUY);
    }
    row->setNumUpgrades(0);
}

void ShopMenu::select_tovikItem(S::SHOP_ITEM_TYPE type) { selectChoice(mCharacterRows, type, "select_tovikItem"); }

void ShopMenu::deselect_tovikItem(S::SHOP_ITEM_TYPE type) {
    deselectChoice(mCharacterRows, type, "deselect_tovikItem");
}

void ShopMenu::select_seasonItem(S::SHOP_ITEM_TYPE type) { selectChoice(mThemeRows, type, "select_seasonItem"); }

void ShopMenu::deselect_seasonItem(S::SHOP_ITEM_TYPE type) { deselectChoice(mThemeRows, type, "deselect_seasonItem"); }

void ShopMenu::ntf_shopItemClicked(ShopItem* row) {
    const S::SHOP_ITEM_TYPE type = row->get_shop_item_type();
    switch (row->get_item_base_type()) {
    case S::POWERUP: buyLevel(row, kLastPowerupLevel); break;
    case S::ABILITY: buyLevel(row, kLastAbilityLevel); break;
    case S::UTILITY:
        // In a paused run a tap that still arrives from a utility row is ignored here.
        if (utilitiesForSale()) UtilityShopItemSelectedController2::I()->ntf_toggle(type);
        break;
    case S::SEASONTHEME: SeasonthemesShopItemSelectedController::I()->ntf_toggle(type); break;
    case S::TOVIKTYPE: ToviktypeShopItemSelectedController::I()->ntf_toggle(type); break;
    case S::WALLPAPER: buyWallpaper(row); break;
    }
}

// lastLevel is the highest level that can be reached: a power-up at 3 passes the first test, is
// paid for and ends complete at 4, while one at 4 returns before any stars are spent. The charge
// is the price on the row, so the player pays what was on screen.
void ShopMenu::buyLevel(ShopItem* row, int lastLevel) {
    const S::SHOP_ITEM_TYPE type = row->get_shop_item_type();
    Inventory* inventory = Inventory::I();
    if (inventory->get_num_times_item_upgraded(type) >= lastLevel) return;
    IngameValutaController* wallet = IngameValutaController::I();
    const int price = row->getPrice();
    // A total equal to the price is enough; below it the message opens and neither inventory nor
    // row changes.
    if (wallet->getTotal() < price) {
        ModalViewMessageController::LastMoneyDifference = price;
        ModalViewMessageController::I()->request_create(ModalViewMessageController::NOT_ENOUGH_MONEY);
        return;
    }
    // Paid first: a refused payment hands out nothing.
    if (!wallet->ntf_spend(price)) return;
    inventory->ntf_shop_item_upgraded(type);
    // The level is read back from the inventory and not counted up here, so the row shows what was
    // recorded.
    const int level = inventory->get_num_times_item_upgraded(type);
    const ShopItemBase* item = lookup(type, "ntf_shopItemClicked");
    if (!item) return;
    showLevel(row, item, level);
    row->setNumUpgrades(level);
    if (level >= lastLevel) row->setVisualState(BUT_VISUAL_STATE::COMPLETE);
}

void ShopMenu::buyWallpaper(ShopItem* row) {
    const S::SHOP_ITEM_TYPE type = row->get_shop_item_type();
    // On a refusal the row keeps its price, text and state.
    if (!WallPaper::I()->request_buy_wallpaper(type, false)) return;
    const ShopItemBase* item = lookup(type, "ntf_shopItemClicked_wallPapers");
    if (!item) return;
    row->setVisualState(BUT_VISUAL_STATE::COMPLETE);
    row->setPrice(item->getPrice(1));
    row->setText1(item->getText1(1));
}

void ShopMenu::GetStarsButtonClicked(GUIControl::EventData*) {
    FlurryController::I()->ntf_get_stars_but_click_shop();
    MenuLogicController::I()->ntf_shopmenu_getStars_but_click();
}

void ShopMenu::callback_got_present_automn(bool) {
    SeasonthemesShopItemSelectedController::I()->ntf_toggle(S::SEASONTHEME_AUTOMN);
}

void ShopMenu::callback_got_present_winter(bool) {
    SeasonthemesShopItemSelectedController::I()->ntf_toggle(S::SEASONTHEME_WINTER);
}

// The counter is -1 while no wait is running, 0 to 60 during the wait and 61 once ads are allowed.
// activate() sets it to 0, sixty calls bring it to 60, and the next one gives the permission and
// moves it to 61, where it stays, so the permission is given once.
void ShopMenu::update_show_playhaven_placement() {
    if (mAdCountdown < 0) return;
    if (mAdCountdown == kAdDelay) AdController::I()->ntf_okayToShowAds(true);
    // Past the allowance the count only needs to stay past it.
    if (mAdCountdown <= kAdDelay) ++mAdCountdown;
}

void ShopMenu::activate() {
    // Coming back after leaving early starts the wait afresh; a count that has reached 60 is kept.
    if (mAdCountdown < kAdDelay) mAdCountdown = 0;
    mScrollPanel->request_activate();
    // update() redraws the utilities only when their state code changes, so a run paused since
    // then needs their buttons switched off here.
    if (!utilitiesForSale())
        for (ShopItem* row : mUtilityRows) row->SetButtonEnabled(false);
}

void ShopMenu::deActivate() {
    if (mAdCountdown < kAdDelay) mAdCountdown = -1;
    mScrollPanel->request_deActivate();
}
