/*
 * Builds the result box as nested controls, fills in its figures, passes menu clicks on to the
 * menu logic and runs the exchange of a score post for stars. Everything hangs below the holder,
 * and the buttons and labels take their place and scale from the inner box. A post runs from
 * ButtonClicked through post(), which marks the network pending, to the success event, where
 * reward() turns that mark into a single payment. Both networks report through the same two
 * FacebookController events, so the pending marks alone tell them apart. update() must run
 * regularly, since it advances the springs and the staggered wobble of the post buttons.
 */
#include "game/menus/MenuScoreInfoPanel.h"

#include <initializer_list>

#include "game/core/Globals.h"
#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/level/TovikTypeController.h"
#include "game/menus/AffordIndicator.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/menus/StartScreenSprites.h"
#include "game/platform/AndroidUtility.h"
#include "game/run/PointsController.h"
#include "game/run/TovikController.h"
#include "game/services/FacebookController.h"
#include "game/services/FlurryController.h"
#include "game/shop/IngameValutaController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/SpringAnimator.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
const int kPostReward = 100;
const int kFirstSocialWobbleUpdates = 20;

// The pictures by cause of death: rock, log, net, fire, piranha, bridge.
const char* const kCauseOfDeath[] = {"score menu/fish_stone", "score menu/fish_tree",    "score menu/fish_net",
                                     "score menu/fish_fire",  "score menu/fish_piranha", "score menu/fish_tree"};

// The caller owns the spring. The kick is its starting velocity: 0.1 for the rank bonus, half of
// that for the post buttons.
SpringAnimator* newSpring(float kick) {
    auto* spring = new SpringAnimator(1.f, 1.f, 0.05f, 0.1f);
    spring->setSpringVel(kick);
    return spring;
}

// A null spring means the control has not been set wobbling, and its Transform is left alone. Each
// call also advances the spring, so calling this twice in one update would run the wobble at
// double speed.
void scaleBy(SpringAnimator* spring, GUIControl* control) {
    if (!spring) return;
    const float v = spring->update();
    control->Transform = Matrix3x3::CreateScale(v, v);
}
} // namespace

// The controls are built before the events are subscribed, because the success handler disables
// buttons that exist only after init().
MenuScoreInfoPanel::MenuScoreInfoPanel() : holder(new GUIControl()) {
    init();
    FacebookController* fb = FacebookController::Instance();
    fb->PostSucceeded += event_handler(this, &MenuScoreInfoPanel::FacebookPostCompleted);
    fb->PostFailed += event_handler(this, &MenuScoreInfoPanel::FacebookPostFailed);
}

// Controls go from the inside out: labels and indicator first, then buttons and pictures, then the
// inner box, the outer box and the holder. A control added to the panel needs its place in this
// order, ahead of its parent.
MenuScoreInfoPanel::~MenuScoreInfoPanel() {
    FlurryController::I()->ntf_nextpeer_use(false, false);
    for (VXGuiLabel* label : {distValue, starsValue, rankBonusValue, distTitle, starsTitle, rankBonusTitle})
        delete label;
    delete affordIndicator;
    for (GUIControl* control :
         std::initializer_list<GUIControl*>{getStarsButton, shopButton, mainMenuButton, facebook.button, twitter.button,
                                            postBanner, causeOfDeath, innerBox, outerBox, holder})
        delete control;
    for (SpringAnimator* spring : {facebook.spring, twitter.spring, rankBonusSpring}) delete spring;
    // The handlers hold a pointer to this panel and must not outlive it. existing() is asked
    // instead of Instance() because the controller may be gone already, and then there is nothing
    // left to unsubscribe from.
    if (FacebookController* fb = FacebookController::existing()) {
        fb->PostSucceeded -= event_handler(this, &MenuScoreInfoPanel::FacebookPostCompleted);
        fb->PostFailed -= event_handler(this, &MenuScoreInfoPanel::FacebookPostFailed);
    }
}

// The order matters: the inner box takes its size from the outer one, createButton and createLabel
// need the inner box, the indicator needs the shop button, and the setters at the end write into
// labels that must exist by then.
void MenuScoreInfoPanel::init() {
    GUISkin* skin = GUISkin::Skin();
    FitToScreenController* fit = FitToScreenController::I();
    outerBox = new GUIControl();
    outerBox->Parent = holder;
    fit->ajustSize(outerBox, Vector2(0.6f, 0.25f), nullptr);
    outerBox->Pivot = Vector2(0.5f, 0.5f);
    outerBox->TextureBox = skin->RectHardEdge("score menu/box_tovik");

    innerBox = new GUIControl();
    innerBox->Parent = outerBox;
    // The inner box is centred, so half of what is taken off shows as a rim on each side: 10 units
    // less leave 5 left and right.
    innerBox->Size = outerBox->Size.Get() - Vector2(0.01f * Globals::I()->getScreenWH());
    innerBox->Pivot = Vector2(0.5f, 0.5f);
    innerBox->TextureBox = skin->RectHardEdge("score menu/box_beige");
    fit->ajustPos(innerBox, Vector2(0.5f, 0.5f), outerBox);

    // Places are fractions of the inner box with y growing upwards, so -0.1 puts these three just
    // below its lower edge.
    getStarsButton = createButton("score menu/btn_get_stars", Vector2(0.5f, 0.5f), Vector2(0.125f, -0.1f));
    shopButton = createButton("score menu/btn_shop", Vector2(0.5f, 0.5f), Vector2(0.875f, -0.1f));
    mainMenuButton = createButton("score menu/btn_main_menu", Vector2(0.5f, 0.5f), Vector2(0.5f, -0.1f));

    distTitle = createLabel(services.getLocalizedString("TXT__SCORE_MENU__DISTANCE"), 0, Vector2(0.f, 0.5f), 0.7f,
                            Vector2(0.05f, 0.75f));
    starsTitle = createLabel(services.getLocalizedString("TXT__SCORE_MENU__STARS"), 0, Vector2(0.f, 0.5f), 0.7f,
                             Vector2(0.05f, 0.55f));
    rankBonusTitle = createLabel(services.getLocalizedString("TXT__SCORE_MENU__RANKBONUS"), 0, Vector2(0.f, 0.5f),
                                 0.7f, Vector2(0.05f, 0.35f));
    // The values are anchored by their right edge at 0.95 and the titles by their left edge at
    // 0.05. Each pair shares a y, which makes it one row.
    distValue = createLabel("0", 2, Vector2(1.f, 0.5f), 0.3f, Vector2(0.95f, 0.75f));
    starsValue = createLabel("0", 2, Vector2(1.f, 0.5f), 0.3f, Vector2(0.95f, 0.55f));
    rankBonusValue = createLabel("0", 2, Vector2(1.f, 0.5f), 0.3f, Vector2(0.95f, 0.35f));

    facebook.button = createButton("score menu/btn_facebook", Vector2(1.f, 0.5f), Vector2(0.f, 0.85f));
    twitter.button = createButton("score menu/btn_twitter", Vector2(1.f, 0.5f), Vector2(0.f, 0.55f));
    // Until activate finds points to post.
    facebook.button->Enabled = false;
    twitter.button->Enabled = false;

    postBanner = new GUIControl();
    postBanner->Parent = innerBox;
    // The height 0.7 is midway between the two post buttons at 0.85 and 0.55.
    StartScreenSprites::place(postBanner, "score menu/post_banner", Vector2(1.f, 0.f), Vector2(0.f, 0.7f), innerBox,
                              1.f);
    postBanner->PassThrough = true;

    affordIndicator = new AffordIndicator();
    affordIndicator->getHolder()->Parent = shopButton;
    fit->ajustPos(affordIndicator->getHolder(), Vector2(0.9f, 0.85f), shopButton);

    // The setters replace the plain "0" of the labels with properly formatted text, units
    // included, so the box is presentable before the page supplies the run's figures.
    setDist(0);
    setStars(0);
    setMultiplier(0, false);
    createCauseOfDeathPicture();
}

// All five buttons share ButtonClicked, which tells them apart by sender. A new button therefore
// needs a branch there, and an entry in the destructor and in deActivate.
VXButton* MenuScoreInfoPanel::createButton(const char* sprite, const Vector2& pivot, const Vector2& at) {
    auto* button = new VXButton();
    button->Parent = innerBox;
    button->Click += event_handler(this, &MenuScoreInfoPanel::ButtonClicked);
    StartScreenSprites::place(button, sprite, pivot, at, innerBox, 1.f);
    return button;
}

VXGuiLabel* MenuScoreInfoPanel::createLabel(const std::string& text, int alignment, const Vector2& pivot, float width,
                                            const Vector2& at) {
    const Vector2 inner = innerBox->Size.Get();
    const GUIColour black(0.f, 0.f, 0.f, 1.f);
    auto* label = new VXGuiLabel(text, FontController::I()->getFont(FONT_TYPE::FONT_WITHOUT_STROKE, true), alignment,
                                 pivot, pivot, Vector2(width * inner.x, 0.15f * inner.y), &black, false,
                                 LABEL_SCALE_GROUP::SCORE_TITLES);
    label->getHolder()->Parent = innerBox;
    FitToScreenController::I()->ajustPos(label->getHolder(), at, innerBox);
    return label;
}

// Valid causes are 0 to 5; others keep the rock picture set at the start. The suffix is added
// after the choice, so it applies to the fallback too: for DAROR, cause 3 gives "score
// menu/fish_fire_daror" and cause 9 gives "score menu/fish_stone_daror". Each picture in the table
// thus needs a twin with that suffix.
std::string MenuScoreInfoPanel::getCauseOfDeathImageFileName(int cause) {
    std::string name = kCauseOfDeath[0];
    if (cause >= 0 && cause < static_cast<int>(std::size(kCauseOfDeath)))
        name = kCauseOfDeath[cause];
    else
        UtilityController::I()->writeWarning("MenuScoreInfoPanel::", "getCauseOfDeathImageFileName",
                                             "cause of death not recognized");
    if (TovikTypeController::I()->getType_cur() == TOVIKTYPE::DAROR) name += "_daror";
    return name;
}

// The cause of death is read once, while the panel is being built, so it has to be settled before
// then. Later calls return at once and keep the picture.
void MenuScoreInfoPanel::createCauseOfDeathPicture() {
    if (causeOfDeath) return;
    causeOfDeath = new GUIControl();
    causeOfDeath->Parent = innerBox;
    StartScreenSprites::place(causeOfDeath, getCauseOfDeathImageFileName(TovikController::I()->getStateOfDeath()),
                              Vector2(0.45f, 0.45f), Vector2(1.f, 1.f), innerBox, 1.f);
}

void MenuScoreInfoPanel::setDist(int metres) {
    distValue->setText(
        UtilityController::I()->concatIntAndString(metres, services.getLocalizedString("TXT__SCORE_MENU__DISTANCE_M")));
}

void MenuScoreInfoPanel::setStars(int stars) { starsValue->setText(UtilityController::I()->intToString(stars, true)); }

void MenuScoreInfoPanel::setMultiplier(int value, bool pop) {
    rankBonusValue->setText(UtilityController::I()->concatIntAndString(
        value, services.getLocalizedString("TXT__SCORE_MENU__RANKBONUS_X")));
    // Without a pop a bounce already under way carries on; with one it starts again from a fresh
    // spring.
    if (!pop) return;
    delete rankBonusSpring;
    rankBonusSpring = newSpring(0.1f);
}

// The wobble states run from 0 (idle) through 1 (start the first button), 2 (wait) and 3 (start
// the second) to 4 (done). They are handled before the scaling, so a new spring already shows in
// the same update.
void MenuScoreInfoPanel::update() {
    affordIndicator->update();
    switch (socialWobbleState) {
    case 1:
        wobble(facebook.spring);
        socialWobbleState = 2;
        break;
    case 2:
        // The old count is compared, so the 22nd update in this state is the first to pass, with
        // 21 > 20. The second button starts one update later, 23 after the first.
        if (socialWobbleCounter++ > kFirstSocialWobbleUpdates) socialWobbleState = 3;
        break;
    case 3:
        wobble(twitter.spring);
        socialWobbleState = 4;
        break;
    default: break;
    }
    scaleBy(facebook.spring, facebook.button);
    scaleBy(twitter.spring, twitter.button);
    scaleBy(rankBonusSpring, rankBonusValue->getHolder());
}

// The pointer comes by reference so that the network's own member receives the new spring.
void MenuScoreInfoPanel::wobble(SpringAnimator*& spring) {
    delete spring;
    spring = newSpring(0.05f);
}

// May be called again after each deActivate. The post buttons need a score above zero and come
// back only if their network has not paid yet.
void MenuScoreInfoPanel::activate() {
    for (VXButton* button : {getStarsButton, shopButton, mainMenuButton}) button->Enabled = true;
    if (PointsController::I()->get() > 0) {
        if (!facebook.rewarded) facebook.button->Enabled = true;
        if (!twitter.rewarded) twitter.button->Enabled = true;
    }
    if (!firstActivation) return;
    ModalViewMessageController* modal = ModalViewMessageController::I();
    // Button positions are relative to the inner box, hence the conversion through it. They are
    // reported at the first activation only.
    modal->ntf_shop_button_world_pos(innerBox->LocalToWorld(shopButton->Position.Get()));
    modal->ntf_money_button_world_pos(innerBox->LocalToWorld(getStarsButton->Position.Get()));
    firstActivation = false;
}

// This does not cancel a post under way: its success is still paid, as the handler looks at the
// pending mark and not at the button.
void MenuScoreInfoPanel::deActivate() {
    for (VXButton* button : {getStarsButton, shopButton, mainMenuButton, facebook.button, twitter.button})
        button->Enabled = false;
}

void MenuScoreInfoPanel::ntf_ingameValutaStatusChanged() { affordIndicator->needRefresh(); }

// State 4 never returns to 0, so the wobble plays once per panel however often it is requested.
void MenuScoreInfoPanel::request_wobble_facebook_and_twitter_buttons() {
    if (socialWobbleState == 0) socialWobbleState = 1;
}

void MenuScoreInfoPanel::ButtonClicked(GUIControl::EventData* data) {
    if (data->sender == getStarsButton) {
        FlurryController::I()->ntf_get_stars_but_click_score();
        MenuLogicController::I()->ntf_scoremenu_getStars_but_click();
    } else if (data->sender == shopButton) {
        MenuLogicController::I()->ntf_scoremenu_shop_but_click();
    } else if (data->sender == mainMenuButton) {
        MenuLogicController::I()->ntf_scoremenu_main_but_click();
    } else if (data->sender == facebook.button) {
        post(facebook);
    } else if (data->sender == twitter.button) {
        post(twitter);
    }
}

void MenuScoreInfoPanel::post(Social& network) {
    if (!AndroidUtility::I()->isOnline() || !services.IsOnline()) {
        ModalViewMessageController::I()->request_create(ModalViewMessageController::YOU_NEED_INTERNET);
        return;
    }
    // Marked only after the online checks, so a refused click leaves nothing to be paid, and
    // before the call, so that an answer arriving during it already finds the mark.
    network.pending = true;
    const int points = PointsController::I()->get();
    if (&network == &facebook) FacebookController::Instance()->PostScores(points, false);
    else FacebookController::Instance()->TweetScores(points);
}

// Clearing the mark makes a payment unrepeatable: a second success event without a new post gets
// false here.
bool MenuScoreInfoPanel::reward(Social& network) {
    if (!network.pending) return false;
    network.rewarded = true;
    network.button->Enabled = false;
    network.pending = false;
    return true;
}

void MenuScoreInfoPanel::FacebookPostCompleted(FacebookController*) {
    const bool facebookPaid = reward(facebook);
    if (facebookPaid) FlurryController::I()->ntf_facebook_share_score();
    const bool twitterPaid = reward(twitter);
    if (twitterPaid) FlurryController::I()->ntf_twitter_share_score();
    // The event also reaches this panel for posts it did not start; without a pending mark they
    // earn nothing.
    if (!facebookPaid && !twitterPaid) return;
    IngameValutaController::I()->ntf_earned(kPostReward);
    SoundDef::I()->ntf_got_more_stars();
    ModalViewMessageController::I()->request_create(ModalViewMessageController::SHARE_POST_SUCCESS);
}

// The click neither paid nor disabled the button, so the player can simply try again.
void MenuScoreInfoPanel::FacebookPostFailed(FacebookController*) {
    ModalViewMessageController::I()->request_create(ModalViewMessageController::SHARE_POST_FAILED);
}
