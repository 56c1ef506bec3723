/*
 * Builds a wrapped present on the modal overlay and plays its opening. The constructor asks
 * GiftController for the active gift and creates the controls, with the content at scale zero;
 * update() then shakes the two halves at intervals. The first tap on a half runs ButtonClicked(),
 * which swaps the springs, enables the close button and calls grant(); from then on update()
 * drives the halves apart and grows the content. onDelete() frees the controls and springs, after
 * granting star presents that no tap has granted yet.
 */
#include "game/shop/ModalMessage_gift.h"

#include "game/core/Globals.h"
#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/menus/CentredLabel.h"
#include "game/menus/MenuBlackOverlay.h"
#include "game/menus/SkinControl.h"
#include "game/shop/DayGift.h"
#include "game/shop/IngameValutaController.h"
#include "game/shop/Inventory.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/SpringAnimator.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
const Vector2 kCentre(0.5f, 0.5f);
const GUIColour kWhite(1.f, 1.f, 1.f, 1.f);
// Counted in calls of update(), not in time. The counter starts at 90, so the first shake comes on
// the 10th call and later ones 100 calls apart.
const int kWobbleEvery = 100;

// Decides three things: the larger icon, the star label, and whether onDelete() grants the present
// even without a tap.
bool isStarPresent(GIFTTYPES::TYPE kind) { return kind == GIFTTYPES::DAY_PRESENT || kind == GIFTTYPES::ACCOMPLISHED_GAME; }

// In the middle of the screen.
GUIControl* createPicture(GUIControl* control, const std::string& sprite, GUIControl* parent) {
    showSkinSprite(control, sprite, parent, kCentre, true);
    FitToScreenController::I()->ajustPos(control, kCentre, nullptr);
    return control;
}
} // namespace

ModalMessage_gift::ModalMessage_gift() {
    GiftController* gifts = GiftController::I();
    const std::string iconFile = gifts->get_active_type_iconfile();
    const std::string line1 = gifts->get_active_type_string1_line1();
    const std::string line2 = gifts->get_active_type_string1_line2();
    stars = gifts->get_num_stars_achieved();
    kind = gifts->get_active_type_giftType();
    GUIControl* parent = overlay->getHolder();

    glow = createPicture(new GUIControl(), "inCommon/present_glow", parent);
    glow->Transform = Matrix3x3::CreateScale(0.f, 0.f);
    contentIcon = createPicture(new GUIControl(), iconFile, parent);
    contentIcon->Transform = Matrix3x3::CreateScale(0.f, 0.f);
    iconSize = contentIcon->Size();
    iconTargetScale = isStarPresent(kind) ? 1.6f : 1.f;

    // createPicture() returns the very control it was given, so the cast back to VXButton holds.
    lowerHalf = static_cast<VXButton*>(createPicture(new VXButton(), "inCommon/present_01", parent));
    lowerHalf->Click += event_handler(this, &ModalMessage_gift::ButtonClicked);
    upperHalf = static_cast<VXButton*>(createPicture(new VXButton(), "inCommon/present_02", parent));
    upperHalf->Click += event_handler(this, &ModalMessage_gift::ButtonClicked);
    // Both offsets use the lower half's height: at h = 200 the rest positions lie 50 units from
    // the placed ones, in opposite directions, and one unit of spring value moves a half by 2.
    const float h = lowerHalf->Size().y;
    upperRest = upperHalf->Position() + Vector2(0.f, 0.25f * h);
    lowerRest = lowerHalf->Position() - Vector2(0.f, 0.25f * h);
    upperHalf->Position = upperRest;
    lowerHalf->Position = lowerRest;
    wobbleAmplitude = 0.01f * h;

    closeButton->Enabled = false;
    textLabel = createCentredLabel(line1 + "\n" + line2, Vector2(0.85f, 0.25f), kWhite, parent, Vector2(0.5f, 0.78f));
    upperSpring = new SpringAnimator(1.f, 1.f, 0.05f, 0.1f);
    lowerSpring = new SpringAnimator(1.f, 1.f, 0.05f, 0.1f);

    UtilityController* utility = UtilityController::I();
    if (kind == GIFTTYPES::DAY_PRESENT) {
        const int day = gifts->get_launch_app_present_counter();
        // Replaces the star count read above, so that the label made below and the amount paid by
        // grant() are both the day's stars.
        stars = gifts->get_launch_app_present_num_stars(day);
        dayLabel = createLabel(texts.getLocalizedString("TXT__GIFT_DAY") + utility->intToString(day, false),
                               Vector2(5.f * iconSize.x, 0.5f * iconSize.y), Vector2(0.5f, 0.3f));
        // Day 1 has no predecessor; on day 3 the neighbours are days 2 and 4.
        if (day - 1 > 0)
            previousDay = new DayGift(parent, Vector2(0.15f, 0.5f), day - 1, gifts->get_launch_app_present_num_stars(day - 1));
        nextDay = new DayGift(parent, Vector2(0.85f, 0.5f), day + 1, gifts->get_launch_app_present_num_stars(day + 1));
    }
    if (isStarPresent(kind)) {
        starsLabel = createLabel(utility->intToString(stars, true) + " " + texts.getLocalizedString("TXT__GIFT_STARS"),
                                 Vector2(5.f * iconSize.x, 0.5f * iconSize.y), Vector2(0.5f, 0.3f));
        // Sits at the same place as the day label, so it stays hidden until grant() swaps the two.
        starsLabel->show(false);
    }
}

VXGuiLabel* ModalMessage_gift::createLabel(const std::string& text, const Vector2& box, const Vector2& position) {
    auto* label = new VXGuiLabel(text, FontController::I()->getFont(FONT_TYPE::FONT_WITHOUT_STROKE, true), 1, kCentre,
                                 kCentre, box, &kWhite, false, LABEL_SCALE_GROUP::NO_SCALEGROUP);
    label->getHolder()->Parent = overlay->getHolder();
    FitToScreenController::I()->ajustPos(label->getHolder(), position, nullptr);
    return label;
}

// Offsets are added to the fixed rest positions, not to the current ones, so repeated shakes
// cannot add up to a drift.
void ModalMessage_gift::placeHalves() {
    upperHalf->Position = upperRest + Vector2(0.f, wobbleAmplitude * upperSpring->update());
    lowerHalf->Position = lowerRest + Vector2(0.f, wobbleAmplitude * lowerSpring->update());
}

void ModalMessage_gift::update() {
    if (state == CLOSED) {
        if (++wobbleCounter == kWobbleEvery) {
            wobbleCounter = 0;
            upperSpring->setSpringVel(1.f);
            lowerSpring->setSpringVel(-1.f);
        }
        placeHalves();
    } else if (state == OPENING) {
        glowAngle += 0.025f;
        placeHalves();
        // One spring value drives both scales, so icon and glow grow together: at 1.6 the glow is
        // drawn at 3.52.
        const float s = iconSpring->update();
        contentIcon->Transform = Matrix3x3::CreateScale(s, s);
        glow->Rotation = glowAngle;
        glow->Transform = Matrix3x3::CreateScale(2.2f * s, 2.2f * s);
        contentIcon->MakeVisualizeDirty();
        glow->MakeVisualizeDirty();
    }
}

void ModalMessage_gift::ButtonClicked(GUIControl::EventData*) {
    // Both halves share this handler; a second tap must not restart the springs or create another
    // icon spring.
    if (state != CLOSED) return;
    state = OPENING;
    const float screenHeight = Globals::I()->getScreenHeight();
    delete upperSpring;
    delete lowerSpring;
    upperSpring = new SpringAnimator(screenHeight, 1.f, 0.005f, 0.1f);
    lowerSpring = new SpringAnimator(-screenHeight, 1.f, 0.005f, 0.1f);
    iconSpring = new SpringAnimator(iconTargetScale, 0.f, 0.025f, 0.1f);
    closeButton->Enabled = true;
    SoundDef::I()->ntf_present_opens();
    GiftController* gifts = GiftController::I();
    textLabel->setText(gifts->get_active_type_string2_line1() + "\n" + gifts->get_active_type_string2_line2());
    grant();
}

// Reached from the tap and again from onDelete(); the flag turns the second call into a no-op, so
// a reward is paid once.
void ModalMessage_gift::grant() {
    if (granted) return;
    granted = true;
    switch (kind) {
    case GIFTTYPES::DAY_PRESENT:
    case GIFTTYPES::ACCOMPLISHED_GAME:
        IngameValutaController::I()->ntf_earned(stars);
        starsLabel->show(true);
        // A finished-game present has no day label, while both star kinds have a star label.
        if (dayLabel) dayLabel->show(false);
        break;
    case GIFTTYPES::THEME_AUTOMN:
        // Ownership is recorded first, because the next call chooses the theme as one already
        // owned.
        Inventory::I()->ntf_shop_item_upgraded(ShopDef::SEASONTHEME_AUTOMN);
        Inventory::I()->set_GotPresentAutomn();
        break;
    case GIFTTYPES::THEME_WINTER:
        Inventory::I()->ntf_shop_item_upgraded(ShopDef::SEASONTHEME_WINTER);
        Inventory::I()->set_GotPresentWinter();
        break;
    default: break;
    }
}

// The grant has to precede the deletes, since it shows and hides labels. With the pointers cleared
// and the flag set, a repeated call deletes only null pointers and pays nothing.
void ModalMessage_gift::onDelete() {
    // Stars are never lost by closing the present unopened.
    if (isStarPresent(kind)) grant();
    delete lowerHalf;
    delete upperHalf;
    delete contentIcon;
    delete glow;
    delete textLabel;
    delete dayLabel;
    delete starsLabel;
    delete previousDay;
    delete nextDay;
    delete upperSpring;
    delete lowerSpring;
    delete iconSpring;
    lowerHalf = upperHalf = nullptr;
    contentIcon = glow = nullptr;
    textLabel = dayLabel = starsLabel = nullptr;
    previousDay = nextDay = nullptr;
    upperSpring = lowerSpring = iconSpring = nullptr;
}
