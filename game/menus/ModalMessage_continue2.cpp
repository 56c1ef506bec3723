/*
 * Runs a timed offer to continue: the constructor builds nested layout areas, fills them with
 * pictures, labels and one or two select boxes, and listens for taps on the overlay. A click on a
 * box just sets a flag; update acts on it and tells ContinueController what was chosen. With no
 * choice pending, update steps the seconds down and reports the end of the count. Taps and the
 * back key go through ButtonUpBg, which shares secondsLeft, frameCounter and leaving with update.
 */
#include "game/menus/ModalMessage_continue2.h"

#include <iostream>

#include "game/core/Globals.h"
#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/menus/MenuBlackOverlay.h"
#include "game/platform/ServerInfo.h"
#include "game/shop/ContinueController.h"
#include "libs/GuiSystem2/Delegate.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
const int kFramesPerSecond = 60;
const Vector2 kCentre(0.5f, 0.5f);
const GUIColour kWhite(1.f, 1.f, 1.f, 1.f);
const GUIColour kTitleColour(0.765625f, 0.0859375f, 0.0859375f, 1.f);
const char* const kBoxSprite = "GameOverContinue/bg";

Vector2 spriteSize(const std::string& name) { return GUISkin::Skin()->SizeFromRect(name); }

void fitHeight(GUIControl* c, GUIControl* parent, float k) {
    FitToScreenController::I()->ajustSizeFitParentHeight(c, parent, k);
}

void place(GUIControl* c, const Vector2& at, GUIControl* parent) { FitToScreenController::I()->ajustPos(c, at, parent); }

// A centred label whose box is the area's size, at the area's centre.
VXGuiLabel* areaLabel(const std::string& text, FONT_TYPE::type font, const GUIColour& colour, GUIControl* area) {
    auto* label = new VXGuiLabel(text, FontController::I()->getFont(font, false), 1, kCentre, kCentre,
                                 area->Size.Get(), &colour, false, LABEL_SCALE_GROUP::NO_SCALEGROUP);
    label->getHolder()->Parent = area;
    place(label->getHolder(), kCentre, area);
    label->getHolder()->ToFront();
    return label;
}
} // namespace

ModalMessage_continue2::ModalMessage_continue2() : secondsLeft(ServerInfo::I()->getCountdownSecContinueScreen()) {
    overlay->setColor(0, 0, 0, 0.3f);
    closeButton->Enabled = false;
    closeButton->Visible = false;
    setup_construction();
    setup_content();
    overlay->getOverlay()->Up += event_handler(this, &ModalMessage_continue2::ButtonUpBg);
    // Brings the boxes up to date at once. frameCounter starts at 60, so this call cannot use up a
    // second.
    update();
}

GUIControl* ModalMessage_continue2::layer(GUIControl* parent, const Vector2& size, const Vector2& pivot) {
    auto* c = new GUIControl();
    c->Parent = parent;
    c->Size = size;
    c->Pivot = pivot;
    c->ToFront();
    return c;
}

GUIControl* ModalMessage_continue2::picture(GUIControl* parent, const std::string& sprite, const Vector2& pivot) {
    GUIControl* c = layer(parent, parent->Size.Get(), pivot);
    c->TextureBox = GUISkin::Skin()->RectHardEdge(sprite);
    return c;
}

// Works from the outside in, because the fits and positions below are relative to a parent area
// that needs its own size first. The panel is a square with the screen's width as its side, so the
// parts inside scale with the width and not with the height.
void ModalMessage_continue2::setup_construction() {
    const float w = Globals::I()->getScreenWidth();
    const float h = Globals::I()->getScreenHeight();
    screenArea = layer(overlay->getOverlay(), Vector2(w, h), Vector2(0, 0));
    screenArea->Position = Vector2(0, 0);
    panelArea = layer(screenArea, Vector2(w, w), kCentre);
    place(panelArea, Vector2(0.5f, 0.55f), screenArea);

    titleArea = layer(panelArea, spriteSize("xmas/menu1/box_color_01"), kCentre);
    fitHeight(titleArea, panelArea, 0.25f);
    place(titleArea, Vector2(0.5f, 0.8f), panelArea);
    countdownArea = layer(titleArea, spriteSize("xmas/menu1/box_color_02"), kCentre);
    fitHeight(countdownArea, titleArea, 0.6f);
    place(countdownArea, kCentre, titleArea);

    ribbonArea = layer(panelArea, spriteSize("Show video offer/ribbon"), kCentre);
    fitHeight(ribbonArea, panelArea, 0.15f);
    place(ribbonArea, Vector2(0.5f, 0.625f), panelArea);
    const Vector2 ribbonSize = ribbonArea->Size.Get();
    ribbonTextArea = layer(ribbonArea, Vector2(0.75f * ribbonSize.x, 0.5f * ribbonSize.y), kCentre);
    place(ribbonTextArea, Vector2(0.5f, 0.625f), ribbonArea);

    // Room for two boxes side by side with a gap of a tenth of a box, at most 0.9 of the screen wide.
    const Vector2 b = spriteSize(kBoxSprite);
    Vector2 s(2.1f * b.x, b.y);
    // Scales to a height of half the screen width, then shrinks to the width limit with the aspect
    // kept. With w = 1000 and a 100 x 100 sprite, 210 x 100 becomes 1050 x 500, which is wider
    // than 900 and ends as 900 x 428.6. A sprite of zero height skips the first step, which would
    // divide by zero.
    if (s.y > 0) s = Vector2(s.x * 0.5f * w / s.y, 0.5f * w);
    if (s.x > 0.9f * w) s = Vector2(0.9f * w, s.y * 0.9f * w / s.x);
    choiceArea = layer(panelArea, s, kCentre);
    place(choiceArea, Vector2(0.5f, 0.36f), panelArea);
    for (GUIControl* area : {screenArea, panelArea, titleArea, countdownArea, ribbonArea, ribbonTextArea, choiceArea})
        area->NoSelfDraw = true;
}

// Stacking follows the order of the calls: a new control goes to the front of its parent. So
// within the title area the dot lies under the count and the fish over both, and the ribbon
// picture lies under its text.
void ModalMessage_continue2::setup_content() {
    blur = picture(panelArea, "Show video offer/black_blur", Vector2(0, 0));
    blur->PassThrough = true;
    blur->Colour = GUIColour(0.f, 0.f, 0.f, 0.5f);
    // The title area was laid out before the blur; bring it and the others above it again.
    titleArea->ToFront();
    dot = picture(titleArea, "Show video offer/blue_dot", Vector2(0, 0));
    countdownArea->ToFront();
    countdownLabel = areaLabel(UtilityController::I()->intToString(secondsLeft, true), FONT_TYPE::FONT_BIG_NUMBERS,
                               kWhite, countdownArea);
    fish = picture(titleArea, "Show video offer/tovik_continue", Vector2(0.3f, 0.5f));
    place(fish, Vector2(1, 1), titleArea);
    ribbonArea->ToFront();
    ribbon = picture(ribbonArea, "Show video offer/ribbon", Vector2(0, 0));
    ribbonTextArea->ToFront();
    titleLabel = areaLabel("CONTINUE?", FONT_TYPE::FONT_WITHOUT_STROKE, kTitleColour, ribbonTextArea);
    choiceArea->ToFront();

    const Vector2 b = spriteSize(kBoxSprite);
    const Vector2 area = choiceArea->Size.Get();
    // The box takes the area's full height and keeps the sprite's aspect. In a 900 x 428.6 area
    // with a square sprite it is 428.6 wide, and two boxes at x = 214.3 and 685.7 leave a gap of
    // 42.9.
    const Vector2 box(b.y > 0 ? b.x / b.y * area.y : 0, area.y);
    ContinueController* offer = ContinueController::I();
    buyBox = new SelectBox(box, SelectBox::BUY);
    Vector2 buyAt(area.x * 0.5f, area.y * 0.5f);
    if (offer->show_watch_video_get_free_continue()) {
        videoBox = new SelectBox(box, SelectBox::WATCH_VIDEO);
        videoBox->getHolder()->Parent = choiceArea;
        videoBox->getHolder()->Position = Vector2(box.x * 0.5f, box.y * 0.5f);
        videoBox->clickEvent += event_handler(this, &ModalMessage_continue2::callback_select_click);
        buyAt = Vector2(area.x - box.x * 0.5f, box.y * 0.5f);
    }
    buyBox->getHolder()->Parent = choiceArea;
    buyBox->getHolder()->Position = buyAt;
    buyBox->getHolder()->ToFront();
    buyBox->clickEvent += event_handler(this, &ModalMessage_continue2::callback_select_click);
}

void ModalMessage_continue2::update() {
    if (videoBox) videoBox->update();
    if (buyBox) buyBox->update();
    ContinueController* offer = ContinueController::I();
    // The flag is cleared before the controller is told, because that call may delete this object
    // and no member may be touched after it. Acting here and not in the click handler also keeps a
    // box from being deleted while it is still raising its event. If both flags are set, buying
    // goes first.
    if (buyChosen) {
        buyChosen = false;
        SoundDef::I()->ntf_menu_button_click();
        offer->ntf_userClickBuy();
        return; // the dialog may be gone
    }
    if (videoChosen) {
        videoChosen = false;
        SoundDef::I()->ntf_menu_button_click();
        offer->ntf_userWannaWatchVideo();
        return;
    }
    // A running purchase holds the count, unless the player has tapped it down to nothing meanwhile: a
    // store that never answers must not keep the player here for good.
    if ((offer->isIapInProcess() || offer->isVideoShowing()) && !leaving) return;
    // Tests before it decrements: from 60, 61 calls return here and the 62nd takes a second off.
    // From 0, one call returns and the next one acts.
    if (frameCounter-- >= 0) return;
    frameCounter = kFramesPerSecond;
    // Zero is shown for a full step too: a count from 3 shows 3, 2, 1, 0 and ends on the step
    // after that.
    if (--secondsLeft < 0) {
        offer->ntf_messageCountdownDone();
        return; // deleted
    }
    showSeconds();
}

void ModalMessage_continue2::showSeconds() {
    countdownLabel->setText(UtilityController::I()->intToString(secondsLeft, true));
}

void ModalMessage_continue2::ButtonUpBg(GUIControl::EventData*) {
    secondsLeft = secondsLeft / 2;
    // Taps while a purchase waits count down to leaving; a tap that comes with BUY halves the seconds as
    // well, so only the ones during the wait do.
    const ContinueController* offer = ContinueController::I();
    leaving = leaving || (secondsLeft == 0 && (offer->isIapInProcess() || offer->isVideoShowing()));
    showSeconds();
    // The halving rounds down, so 5 goes to 2, 1 and 0 in three taps. At zero the counter is cut
    // to 0 as well, and the second update from here can end the offer; above zero the new number
    // gets a full step.
    frameCounter = secondsLeft > 0 ? kFramesPerSecond : 0;
}

void ModalMessage_continue2::callback_select_click(SelectBox::TYPE type) {
    std::cout << (type == SelectBox::BUY ? "BUY" : "FREE") << std::endl;
    (type == SelectBox::BUY ? buyChosen : videoChosen) = true;
}

bool ModalMessage_continue2::hardware_back_button_click() {
    std::cout << "ModalMessage_continue2::hardware_back_button_click " << std::endl;
    ButtonUpBg(nullptr);
    return true;
}

void ModalMessage_continue2::onDelete() {
    for (SelectBox** box : {&videoBox, &buyBox}) {
        delete *box;
        *box = nullptr;
    }
    delete titleLabel;
    delete countdownLabel;
    titleLabel = countdownLabel = nullptr;
    // Children go before the areas that hold them, with the screen area last; the base destructor
    // deletes the overlay above it afterwards. The pointers are nulled, so a second call deletes
    // nothing.
    for (GUIControl** c : {&fish, &ribbon, &dot, &blur, &choiceArea, &ribbonTextArea, &ribbonArea, &countdownArea,
                           &titleArea, &panelArea, &screenArea}) {
        delete *c;
        *c = nullptr;
    }
}
