#pragma once
#include <string>

#include "game/platform/GameServiceManager.h"
#include "libs/GuiSystem2/GUIControl.h"

class AffordIndicator;
class FacebookController;
class SpringAnimator;
class VXButton;
class VXGuiLabel;

// The score page's result box: distance, stars and rank bonus beside how the fish was caught, with the
// get-stars, main-menu and shop buttons under it and the two post buttons at its left. A post that succeeds pays
// 100 stars, once per network and panel.
class MenuScoreInfoPanel {
public:
    MenuScoreInfoPanel();
    ~MenuScoreInfoPanel();
    MenuScoreInfoPanel(const MenuScoreInfoPanel&) = delete;
    MenuScoreInfoPanel& operator=(const MenuScoreInfoPanel&) = delete;

    GUIControl* getHolder() const { return holder; }
    void setDist(int metres);
    void setStars(int stars);
    void setMultiplier(int value, bool pop);
    void update();
    void activate();
    void deActivate();
    void ntf_ingameValutaStatusChanged();
    void request_wobble_facebook_and_twitter_buttons();
    void ButtonClicked(GUIControl::EventData* data);
    void FacebookPostCompleted(FacebookController* sender);
    void FacebookPostFailed(FacebookController* sender);

    // The picture's sprite for a cause of death and the current character; an unknown cause warns.
    static std::string getCauseOfDeathImageFileName(int cause);

    VXButton* getGetStarsButton() const { return getStarsButton; }
    VXButton* getShopButton() const { return shopButton; }
    VXButton* getMainMenuButton() const { return mainMenuButton; }
    VXButton* getFacebookButton() const { return facebook.button; }
    VXButton* getTwitterButton() const { return twitter.button; }
    GUIControl* getInnerBox() const { return innerBox; }
    GUIControl* getOuterBox() const { return outerBox; }
    GUIControl* getCauseOfDeathPicture() const { return causeOfDeath; }
    GUIControl* getPostBanner() const { return postBanner; }
    VXGuiLabel* getDistValue() const { return distValue; }
    VXGuiLabel* getStarsValue() const { return starsValue; }
    VXGuiLabel* getRankBonusValue() const { return rankBonusValue; }
    AffordIndicator* getAffordIndicator() const { return affordIndicator; }
    bool isFacebookPending() const { return facebook.pending; }
    bool isTwitterPending() const { return twitter.pending; }

private:
    // One network's button, its wobble and its marks.
    struct Social {
        VXButton* button = nullptr;
        SpringAnimator* spring = nullptr;
        bool rewarded = false;
        bool pending = false;
    };

    void init();
    void createCauseOfDeathPicture();
    VXButton* createButton(const char* sprite, const Vector2& pivot, const Vector2& at);
    VXGuiLabel* createLabel(const std::string& text, int alignment, const Vector2& pivot, float width, const Vector2& at);
    void post(Social& network);
    // Answers whether the network's post was pending.
    bool reward(Social& network);
    static void wobble(SpringAnimator*& spring);

    GUIControl* holder;
    VXButton* getStarsButton = nullptr;
    VXButton* shopButton = nullptr;
    // The way back to the start screen.
    VXButton* mainMenuButton = nullptr;
    GUIControl* outerBox = nullptr;
    GUIControl* innerBox = nullptr;
    VXGuiLabel* distValue = nullptr;
    VXGuiLabel* starsValue = nullptr;
    VXGuiLabel* rankBonusValue = nullptr;
    VXGuiLabel* distTitle = nullptr;
    VXGuiLabel* starsTitle = nullptr;
    VXGuiLabel* rankBonusTitle = nullptr;
    GUIControl* causeOfDeath = nullptr;
    Social facebook;
    Social twitter;
    GUIControl* postBanner = nullptr;
    int socialWobbleState = 0;
    int socialWobbleCounter = 0;
    SpringAnimator* rankBonusSpring = nullptr;
    AffordIndicator* affordIndicator = nullptr;
    bool firstActivation = true;
    GameServiceManager services;
};
