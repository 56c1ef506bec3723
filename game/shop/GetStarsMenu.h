#pragma once
#include <map>
#include <string>

#include "game/menus/MenuPage.h"
#include "game/platform/GameServiceManager.h"
#include "game/shop/StoreItemManager.h"
#include "libs/GuiSystem2/GUIControl.h"

class FacebookController;
class MoneyStatsPanel;
class ScrollPanel;
class ShopStarsItem;
class StoreManager;
class VXGuiLabel;

// The get-stars page: the free ways to stars (a like, a follow, a video, the offer wall) and the
// star packs of the platform store. It credits a pack only for the purchase it started itself,
// at its own amount, and a free reward only when the service reports it granted.
class GetStarsMenu : public MenuPage {
public:
    explicit GetStarsMenu(MENU_TYPE type);
    ~GetStarsMenu() override;

    void update() override;
    GUIControl* getHolder() override { return mHolder; }
    void activate() override;
    void deActivate() override;

    void FacebookLikeItemClicked(ShopStarsItem* row);
    void TwitterLikeItemClicked(ShopStarsItem* row);
    void VideoItemClicked(ShopStarsItem* row);
    void TapJoyItemClicked(ShopStarsItem* row);
    void BuyItemClicked(ShopStarsItem* row);

    void OnlineStatusChanged(StoreManager* store);
    // Credits the offer's stars; the store's answers reach it only for this page's own purchase.
    void StarsBought(std::string productId);
    void StarsBoughtFailed(std::string productId);
    void LikeOnFaceBookChanged(FacebookController* facebook);
    void FacebookLikeSucceded(FacebookController* facebook);
    void TwitterLikeSucceded(FacebookController* facebook);
    void callback_done_watching_video(bool);
    void purchaseProcessBegin();
    void purchaseProcessEnd();
    // This page shows no ad placement and takes no shop rows; both are here for the pages' common calls.
    void update_show_playhaven_placement() {}
    void ntf_shopItemClicked(MenuItem*) {}
    // Appends one offer to the list; rows are built from the list once, at construction.
    void add_iap_item(const std::string& id, const std::string& label, const std::string& description, int stars,
                      const std::string& icon);
    // Answer the description and stars they are given, whatever the product id.
    std::string helper_getNumStarsDescription(const std::string&, const std::string& text) const { return text; }
    int helper_getNumStars(const std::string&, int n) const { return n; }

    // The listed rows, top to bottom, and the offer each shows.
    const std::vector<ShopStarsItem*>& getRows() const { return rows; }
    const StoreItemManager::Item* offerOf(ShopStarsItem* row) const;
    const StoreItemManager& getItems() const { return mItems; }
    ShopStarsItem* getLikeRow() const { return mLikeRow; }
    ShopStarsItem* getFollowRow() const { return mFollowRow; }
    GUIControl* getBox() const { return mBox; }
    GUIControl* getOfflineOverlay() { return &mOfflineOverlay; }
    VXGuiLabel* getOfflineLabel() const { return mOfflineLabel; }
    ScrollPanel* getScrollPanel() const { return mScrollPanel; }
    bool isPurchaseRunning() const { return purchaseRunning; }

private:
    void layout();
    void initBuyStarsItem();
    void ItemBought(std::string productId);
    // The answer is for the purchase this page has running.
    bool isOwnPurchase(const std::string& productId) const;
    void showGotIt(ShopStarsItem* row);

    GUIControl* mHolder;
    GUIControl* mBox = nullptr;
    GUIControl* mScrollArea = nullptr;
    GUIControl* mStarCounter = nullptr;
    ScrollPanel* mScrollPanel = nullptr;
    StoreItemManager mItems;
    std::map<ShopStarsItem*, StoreItemManager::Item> mItemByRow;
    std::map<std::string, StoreItemManager::Item> mItemById;
    GUIControl mOfflineOverlay;
    VXGuiLabel* mOfflineLabel = nullptr;
    GameServiceManager mServices;
    ShopStarsItem* mLikeRow = nullptr;
    ShopStarsItem* mFollowRow = nullptr;
    bool mVideoReady;
    MoneyStatsPanel* mStarsPanel = nullptr;
    bool mWatchingVideo = false;
    std::vector<ShopStarsItem*> rows;
    // The pack of the purchase this page started and the store has not answered yet.
    bool purchaseRunning = false;
    std::string purchaseProduct;
};
