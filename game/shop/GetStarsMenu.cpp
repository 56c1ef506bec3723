/*
 * Builds a page of star offers from a fixed table and turns clicks on its rows into service calls:
 * a store purchase, a like, a follow, a video or an offer wall. Construction fills the item list,
 * lays out the controls, builds the rows and then subscribes to store, social and ad events, whose
 * handlers need those rows and controls. A click credits nothing by itself; the event handlers do
 * that later. A purchase answer has to match the product the page has running, and a video answer
 * needs the flag set by the page's own click.
 */
#include "game/shop/GetStarsMenu.h"

#include <iostream>

#include "game/core/Globals.h"
#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/level/UnloadLoadTextureSheetController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/menus/MoneyStatsPanel.h"
#include "game/platform/AndroidUtility.h"
#include "game/services/AdController.h"
#include "game/services/FacebookController.h"
#include "game/services/FlurryController.h"
#include "game/shop/IngameValutaController.h"
#include "game/shop/ShopPageLayout.h"
#include "game/shop/ShopStarsItem.h"
#include "game/shop/StoreManager.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/ScrollPanel.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
// The order carries meaning: kClicked is indexed by it, and the kinds up to VIDEO show "Free"
// instead of a store price. A new kind needs its handler at the same index.
enum Kind { LIKE, FOLLOW, VIDEO, OFFER_WALL, PACK };

struct Offer {
    Kind kind;
    // Not unique: the like and follow rows share one id, the video and offer wall rows another.
    const char* productId;
    const char* amountLabel;
    const char* description;
    // The number StarsBought credits. The amount label is separate text, so the two have to be
    // changed together, as 1500 and "1.5K".
    int stars;
    const char* icon;
};
// The list's order; a pack credits its stars here whatever the continue offer credits for it.
const Offer kOffers[] = {
    {LIKE, "stars_500", "500", "Like us on Facebook", 500, "get stars menu/get-stars_icon_0005"},
    {FOLLOW, "stars_500", "500", "Follow us on Twitter", 500, "get stars menu/get-stars_icon_00010"},
    {VIDEO, "stars_250", "250", "Watch a cool video and get free stars", 250, "get stars menu/get-stars_icon_0006"},
    {OFFER_WALL, "stars_250", "FREE", "Earn lots of Stars for FREE!", 0, "get stars menu/get-stars_icon_0008"},
    {PACK, "stars_2500", "1.5K", "This handful of stars will get you going", 1500, "get stars menu/get stars_icon_0003"},
    {PACK, "stars_10000", "3.5K", "Go on a shopping spree!", 3500, "get stars menu/get stars_icon_0002"},
    {PACK, "stars_25000", "9K", "Things are going to be REALLY fun!", 9000, "get stars menu/get stars_icon_0001"},
    {PACK, "stars_50000", "20K", "Just rob the shop will ya!", 20000, "get stars menu/get-stars_icon_0004"},
    {PACK, "stars_500000", "125K", "Here are the shop keys. You own it.", 125000, "get stars menu/get stars_icon_0005"},
    {PACK, "stars_1000000", "275K", "Tovik sends his personal thanks!", 275000, "get stars menu/get stars_icon_0006"},
};
// By Kind.
void (GetStarsMenu::*const kClicked[])(ShopStarsItem*) = {
    &GetStarsMenu::FacebookLikeItemClicked, &GetStarsMenu::TwitterLikeItemClicked, &GetStarsMenu::VideoItemClicked,
    &GetStarsMenu::TapJoyItemClicked, &GetStarsMenu::BuyItemClicked};

// Credited straight from the video callback and not through mItemById, where the offer wall row,
// with its 0 stars, replaces the video row under their shared id.
const int kVideoReward = 250;
// Both rows with this id carry 500 stars, so the lookup gives the same amount whichever of them
// was stored last.
const char* const kSocialReward = "stars_500";

bool online() { return AndroidUtility::I()->isOnline(); }

void showNeedInternet() {
    ModalViewMessageController::I()->request_create(ModalViewMessageController::YOU_NEED_INTERNET);
}
} // namespace

GetStarsMenu::GetStarsMenu(MENU_TYPE type) : MenuPage(type), mHolder(new GUIControl()) {
    // Read once, before the rows are built: if no video is ready at this moment, the page has no
    // video row for its whole life.
    mVideoReady = AdController::I()->is_video_ready();
    // Added in table order, because initBuyStarsItem pairs item i with kOffers[i].
    for (const Offer& o : kOffers) add_iap_item(o.productId, o.amountLabel, o.description, o.stars, o.icon);
    layout();
    initBuyStarsItem();

    StoreManager* store = StoreManager::Instance();
    store->IsOnline.Changed += event_handler(this, &GetStarsMenu::OnlineStatusChanged);
    store->ItemBought += event_handler(this, &GetStarsMenu::ItemBought);
    store->ItemFailed += event_handler(this, &GetStarsMenu::StarsBoughtFailed);
    FacebookController* facebook = FacebookController::Instance();
    facebook->Liked.Changed += event_handler(this, &GetStarsMenu::LikeOnFaceBookChanged);
    facebook->Following.Changed += event_handler(this, &GetStarsMenu::LikeOnFaceBookChanged);
    facebook->LikeGranted += event_handler(this, &GetStarsMenu::FacebookLikeSucceded);
    facebook->FollowGranted += event_handler(this, &GetStarsMenu::TwitterLikeSucceded);
    // Both handlers run once by hand, so the page starts from the current state instead of waiting
    // for a change. They use the controls from layout() and the rows from initBuyStarsItem(), so
    // they cannot move above those calls.
    OnlineStatusChanged(store);
    LikeOnFaceBookChanged(facebook);

    AdController::I()->VideoDone += event_handler(this, &GetStarsMenu::callback_done_watching_video);
    mWatchingVideo = false;
}

GetStarsMenu::~GetStarsMenu() {
    // A null answer means there is no controller to detach from. Where there is one, the handlers
    // have to go, or a later event would call into a deleted page.
    if (AdController* ads = AdController::existing())
        ads->VideoDone -= event_handler(this, &GetStarsMenu::callback_done_watching_video);
    delete mHolder;
    delete mBox;
    delete mScrollArea;
    delete mStarsPanel;
    delete mStarCounter;
    delete mScrollPanel;
    if (StoreManager* store = StoreManager::existing()) {
        store->IsOnline.Changed -= event_handler(this, &GetStarsMenu::OnlineStatusChanged);
        store->ItemBought -= event_handler(this, &GetStarsMenu::ItemBought);
        store->ItemFailed -= event_handler(this, &GetStarsMenu::StarsBoughtFailed);
    }
    if (FacebookController* facebook = FacebookController::existing()) {
        facebook->Liked.Changed -= event_handler(this, &GetStarsMenu::LikeOnFaceBookChanged);
        facebook->Following.Changed -= event_handler(this, &GetStarsMenu::LikeOnFaceBookChanged);
        facebook->LikeGranted -= event_handler(this, &GetStarsMenu::FacebookLikeSucceded);
        facebook->FollowGranted -= event_handler(this, &GetStarsMenu::TwitterLikeSucceded);
    }
    delete mOfflineLabel;
}

// Each control takes an earlier one as its parent, which fixes the order: the box, then the
// counter and scroll area inside it, then the panel inside each of those.
void GetStarsMenu::layout() {
    mBox = ShopPageLayout::createBox(mHolder, Vector2(0.8f, 0.65f), Vector2(0.5f, 0.51f));
    mStarCounter = ShopPageLayout::createStarCounter(mBox);
    mStarsPanel = ShopPageLayout::createStarsPanel(mStarCounter);
    mScrollArea = ShopPageLayout::createScrollArea(mBox);
    mScrollPanel = ShopPageLayout::createScrollPanel(mScrollArea);
}

void GetStarsMenu::initBuyStarsItem() {
    const float w = mScrollArea->Size().x;
    const std::vector<StoreItemManager::Item>& items = mItems.GetItems();
    // One index walks the item list and kOffers together, and the shorter of the two ends the
    // loop.
    for (size_t i = 0; i < items.size() && i < std::size(kOffers); ++i) {
        const Kind kind = kOffers[i].kind;
        // The index still advances past a skipped video, so later items keep their own kind: i = 3
        // remains the offer wall.
        if (kind == VIDEO && !mVideoReady) continue;
        const StoreItemManager::Item& offer = items[i];
        auto* row = new ShopStarsItem(w, i % 2 == 0);
        row->setIcon(offer.icon);
        row->setPriceVirutal(offer.amountLabel);
        row->setPriceCurrency(kind <= VIDEO ? "Free" : StoreManager::Instance()->GetItemPrice(offer.productId));
        row->setText1(offer.description);
        row->setText2("");
        mScrollPanel->addItem(row);
        rows.push_back(row);
        // The offer is copied under two keys: the row tells what a click buys, the id tells what
        // an answer credits. A repeated id overwrites the earlier entry.
        mItemByRow[row] = offer;
        mItemById[offer.productId] = offer;
        // Remembered so that LikeOnFaceBookChanged can mark these two rows once the like or follow
        // is there.
        if (kind == LIKE) mLikeRow = row;
        if (kind == FOLLOW) mFollowRow = row;
        if (kind != PACK) row->HideBuyButton();
        row->RowClicked += event_handler(this, kClicked[kind]);
    }
}

// Null for a row this page does not list. Otherwise the pointer leads into the map's own entry, so
// it must not outlive the page.
const StoreItemManager::Item* GetStarsMenu::offerOf(ShopStarsItem* row) const {
    auto it = mItemByRow.find(row);
    return it == mItemByRow.end() ? nullptr : &it->second;
}

void GetStarsMenu::update() {
    mScrollPanel->update();
    mStarsPanel->update();
    update_show_playhaven_placement();
}

void GetStarsMenu::add_iap_item(const std::string& id, const std::string& label, const std::string& description,
                                int stars, const std::string& icon) {
    mItems.AddItem({id, label, description, stars, icon});
}

void GetStarsMenu::activate() { mScrollPanel->request_activate(); }

void GetStarsMenu::deActivate() { mScrollPanel->request_deActivate(); }

// Passes through the connection, a running purchase, the store's state and the row's offer before
// anything is bought. The result arrives later through ItemBought or StarsBoughtFailed, which
// close the purchase.
void GetStarsMenu::BuyItemClicked(ShopStarsItem* row) {
    if (!online()) {
        showNeedInternet();
        return;
    }
    // One purchase at a time: the page follows a single answer.
    if (purchaseRunning) return;
    purchaseProcessBegin();
    StoreManager* store = StoreManager::Instance();
    if (!store->IsOnline) {
        OnlineStatusChanged(store);
        return;
    }
    const StoreItemManager::Item* offer = offerOf(row);
    if (!offer) {
        std::cout << "No matching store item found for clicked button, error!\n";
        return;
    }
    std::cout << " Unload Atlasses to release memory for IAP" << std::endl;
    if (Globals::I()->getLowMemDevice()) UnloadLoadTextureSheetController::I()->request_unload();
    // The running state is set before Buy, because an answer arriving during that call would
    // otherwise fail isOwnPurchase and be dropped.
    purchaseRunning = true;
    purchaseProduct = offer->productId;
    store->Buy(purchaseProduct);
    FlurryController::I()->ntf_stars_buy_begin(purchaseProduct, BEGIN_IAP_PORT::MENU_SHOP);
}

// Both conditions count: while stars_2500 is running, an answer for stars_10000 is ignored, and
// after the purchase has ended so is a repeated answer for stars_2500, which keeps it from being
// credited twice.
bool GetStarsMenu::isOwnPurchase(const std::string& productId) const {
    return purchaseRunning && productId == purchaseProduct;
}

void GetStarsMenu::ItemBought(std::string productId) {
    if (!isOwnPurchase(productId)) return;
    StarsBought(productId);
    purchaseProcessEnd();
}

// A failure of some other purchase must not release the page while its own is still open.
void GetStarsMenu::StarsBoughtFailed(std::string productId) {
    if (!isOwnPurchase(productId)) return;
    purchaseProcessEnd();
}

// Does not ask for a running purchase, since the like and follow rewards come through here too;
// ItemBought makes that check for packs. The amount comes from the table and not from the id:
// stars_2500 credits 1500. An unknown id is logged and credits nothing.
void GetStarsMenu::StarsBought(std::string productId) {
    auto it = mItemById.find(productId);
    if (it == mItemById.end()) {
        std::cout << "No matching store item found for bought store id, error!\n";
        return;
    }
    IngameValutaController::I()->ntf_earned(it->second.stars);
    FlurryController::I()->ntf_stars_buy_success(productId);
    SoundDef::I()->ntf_got_more_stars();
}

// Deactivates the scroll panel for the time of the purchase; purchaseProcessEnd is the counterpart
// that activates it again.
void GetStarsMenu::purchaseProcessBegin() {
    UtilityController::I()->writeInfo("PURCHASE PROCESS BEGIN", "");
    deActivate();
}

// The running state is cleared before the panel is activated, so the next click on a pack gets
// past the purchaseRunning check.
void GetStarsMenu::purchaseProcessEnd() {
    purchaseRunning = false;
    purchaseProduct.clear();
    UtilityController::I()->writeInfo("PURCHASE PROCESS END", "");
    activate();
}

// Starts the like and leaves the reward to FacebookLikeSucceded, which runs on LikeGranted. The
// follow row works the same way through TwitterLikeSucceded.
void GetStarsMenu::FacebookLikeItemClicked(ShopStarsItem*) {
    if (online())
        FacebookController::Instance()->Like();
    else
        showNeedInternet();
}

void GetStarsMenu::TwitterLikeItemClicked(ShopStarsItem*) {
    if (online())
        FacebookController::Instance()->Like_twitter();
    else
        showNeedInternet();
}

void GetStarsMenu::VideoItemClicked(ShopStarsItem*) {
    if (!online()) {
        showNeedInternet();
        return;
    }
    FlurryController::I()->ntf_watch_video_get_stars();
    AdController::I()->show_video();
    mWatchingVideo = true;
}

void GetStarsMenu::TapJoyItemClicked(ShopStarsItem*) {
    if (online())
        mServices.ShowOffers();
    else
        showNeedInternet();
}

// Counts only after VideoItemClicked has set the flag. Clearing the flag before crediting makes
// one click pay 250 stars once, even if the event comes again.
void GetStarsMenu::callback_done_watching_video(bool) {
    if (!mWatchingVideo) return;
    mWatchingVideo = false;
    std::cout << "done watching video -> get free stars: " << kVideoReward << std::endl;
    IngameValutaController::I()->ntf_earned(kVideoReward);
    SoundDef::I()->ntf_got_more_stars();
}

// The event alone does not pay: the controller's Liked state has to be true as well.
void GetStarsMenu::FacebookLikeSucceded(FacebookController* facebook) {
    if (facebook->Liked) StarsBought(kSocialReward);
}

void GetStarsMenu::TwitterLikeSucceded(FacebookController* facebook) {
    if (facebook->Following) StarsBought(kSocialReward);
}

// The row is null when no offer of that kind was listed, and then there is nothing to mark.
void GetStarsMenu::showGotIt(ShopStarsItem* row) {
    if (!row) return;
    row->setText1("Thanks");
    row->setPriceVirutal("0");
    row->showGotIt();
}

// Handles the change of either state, so it tests both each time. A row that is already marked
// simply gets the same texts again.
void GetStarsMenu::LikeOnFaceBookChanged(FacebookController* facebook) {
    if (facebook->Liked) showGotIt(mLikeRow);
    if (facebook->Following) showGotIt(mFollowRow);
}

// Offline, the list is hidden and a half-transparent black overlay covers the box. Back online,
// the overlay is detached by a null parent and not destroyed, so it and its label can be used
// again.
void GetStarsMenu::OnlineStatusChanged(StoreManager* store) {
    const bool isOnline = store->IsOnline;
    mScrollPanel->getHolder()->Visible = isOnline;
    if (isOnline) {
        mOfflineOverlay.Parent = nullptr;
        return;
    }
    mOfflineOverlay.Parent = mBox;
    mOfflineOverlay.Size = mBox->Size();
    mOfflineOverlay.Pivot = Vector2(0.f, 0.f);
    mOfflineOverlay.Position = Vector2(0.f, 0.f);
    mOfflineOverlay.TextureBox = GUISkin::Skin()->Rect("score menu/box_tovik");
    mOfflineOverlay.Colour = GUIColour(0.f, 0.f, 0.f, 0.5f);
    // The label is made the first time the page is offline and kept from then on. Its box derives
    // from the overlay's size, which therefore has to be set above: a cover of 400 by 300 gives a
    // label of 300 by 30.
    if (mOfflineLabel) return;
    const Vector2 cover = mOfflineOverlay.Size();
    const GUIColour white(1.f, 1.f, 1.f, 1.f);
    const Vector2 centre(0.5f, 0.5f);
    mOfflineLabel = new VXGuiLabel(mServices.getLocalizedString("TXT__NO_INTERNET_CONNECTION"),
                                   FontController::I()->getFont(FONT_TYPE::FONT_WITHOUT_STROKE, true), 1, centre,
                                   centre, Vector2(0.75f * cover.x, 0.1f * cover.y), &white, false,
                                   LABEL_SCALE_GROUP::NO_SCALEGROUP);
    mOfflineLabel->getHolder()->Parent = &mOfflineOverlay;
    FitToScreenController::I()->ajustPos(mOfflineLabel->getHolder(), centre, &mOfflineOverlay);
}
