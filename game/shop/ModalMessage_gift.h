/*
 * Keeps the controls, springs and progress of one present message. The pointers are owned here and
 * released in onDelete(); the getters only lend them. The state picks the motion that update()
 * plays, and the tap handler is what moves it on from CLOSED.
 */
#pragma once
#include "game/menus/ModalViewMessage.h"
#include "game/platform/GameServiceManager.h"
#include "game/shop/GiftController.h"

// Pointers are all this header needs of these types; the code that creates and deletes them
// includes the full definitions.
class DayGift;
class SpringAnimator;
class VXButton;
class VXGuiLabel;

// The present message: a wrapped present that shakes now and then until it is tapped; then its halves
// fly apart, its content grows out of a turning glow and is granted. It closes only once open.
class ModalMessage_gift : public ModalViewMessage {
public:
    enum STATE : int { CLOSED = 0, OPENING = 1, OPEN = 2 };

    ModalMessage_gift();

    void onDelete() override;
    void update() override;
    void ButtonClicked(GUIControl::EventData* data);

    int getState() const { return state; }
    VXButton* getLowerHalf() const { return lowerHalf; }
    VXButton* getUpperHalf() const { return upperHalf; }
    GUIControl* getContentIcon() const { return contentIcon; }
    GUIControl* getGlow() const { return glow; }
    VXGuiLabel* getTextLabel() const { return textLabel; }
    // Null unless the gift is a day present.
    VXGuiLabel* getDayLabel() const { return dayLabel; }
    // Null for gifts that pay no stars.
    VXGuiLabel* getStarsLabel() const { return starsLabel; }
    VXButton* getCloseButton() const { return closeButton; }
    // Null on day 1 as well as for other kinds of gift.
    DayGift* getPreviousDay() const { return previousDay; }
    DayGift* getNextDay() const { return nextDay; }
    float getIconTargetScale() const { return iconTargetScale; }

private:
    VXGuiLabel* createLabel(const std::string& text, const Vector2& box, const Vector2& position);
    void placeHalves();
    void grant();

    VXButton* lowerHalf = nullptr;
    VXButton* upperHalf = nullptr;
    GUIControl* contentIcon = nullptr;
    GUIControl* glow = nullptr;
    VXGuiLabel* textLabel = nullptr;
    VXGuiLabel* dayLabel = nullptr;
    VXGuiLabel* starsLabel = nullptr;
    SpringAnimator* upperSpring = nullptr;
    SpringAnimator* lowerSpring = nullptr;
    // Null until the tap creates it; update() reads it only in OPENING.
    SpringAnimator* iconSpring = nullptr;
    // Position units per unit of spring value, 1% of the lower half's height.
    float wobbleAmplitude = 0.f;
    Vector2 upperRest;
    Vector2 lowerRest;
    int wobbleCounter = 90;
    int state = CLOSED;
    float glowAngle = 0.f;
    int stars = 0;
    GIFTTYPES::TYPE kind = GIFTTYPES::INVALID;
    DayGift* previousDay = nullptr;
    DayGift* nextDay = nullptr;
    Vector2 iconSize;
    float iconTargetScale = 1.f;
    GameServiceManager texts;
    bool granted = false;
};
