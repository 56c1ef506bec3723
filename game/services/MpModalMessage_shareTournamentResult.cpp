/*
 * Shows the diploma with share buttons and pays a reward for a successful post. The constructor
 * builds the controls and subscribes to the fader, the buttons and the shared FacebookController;
 * update then drives the slide-in until the fader arrives and the share buttons are enabled. A
 * click while online marks a post as pending and starts it, and the result comes back later
 * through PostSucceeded or PostFailed. onDelete must undo the subscriptions, because the
 * FacebookController is shared and can outlive this message.
 */
#include "game/services/MpModalMessage_shareTournamentResult.h"

#include "game/core/Globals.h"
#include "game/core/SoundDef.h"
#include "game/level/ParticleController2.h"
#include "game/menus/MenuBlackOverlay.h"
#include "game/menus/MenuViewController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/platform/AndroidUtility.h"
#include "game/run/PointsController.h"
#include "game/services/FacebookController.h"
#include "game/services/FlurryController.h"
#include "game/services/MpSharemenu_diplom.h"
#include "game/services/MpSharemenu_sharePanel.h"
#include "game/shop/IngameValutaController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/Layer.h"
#include "runtime/engine/RenderTexture.h"

namespace {
// Paid once for a successful post, the same for either network.
constexpr int kReward = 100;
constexpr int kParticleZ = 20;
// These numbers select the follow-up message that ModalViewMessageController creates, so they must
// agree with its numbering.
constexpr int kMessagePostSucceeded = 5;
constexpr int kMessagePostFailed = 6;
constexpr int kMessageNeedInternet = 7;
// The close button comes down from above the top edge to the top-right corner.
constexpr float kCloseFromY = 1.15f;
// In fractions of the screen height: halfway through the fade the button's top edge is at 1.15 -
// 0.15 * 0.5 = 1.075, still above the screen, and at the end exactly at 1.
constexpr float kCloseToY = 1.f;
} // namespace

MpModalMessage_shareTournamentResult::MpModalMessage_shareTournamentResult() {
    // Read once, so the diploma and the posts carry the same number even if the points change
    // while the message is open.
    points = PointsController::I()->get();
    const eng::Size screen = Globals::I()->getScreenSize();
    GUIControl* content = overlay->getHolder();
    diploma = new MpSharemenu_diplom(content, points);
    title = new VXGuiLabel(services.getLocalizedString("TXT__SHARE_DIPLOMA_CONGRATS"),
                           FontController::I()->getFont(FONT_TYPE::FONT_WITH_STROKE, true), 1, Vector2(0.5f, 0.5f),
                           Vector2(0.5f, 0.5f), Vector2(screen) * Vector2(0.8f, 0.08f), nullptr, false,
                           LABEL_SCALE_GROUP::NO_SCALEGROUP);
    title->getHolder()->Parent = content;
    FitToScreenController::I()->ajustPos(title->getHolder(), Vector2(0.5f, 0.9f), nullptr);
    panel = new MpSharemenu_sharePanel(content);
    panel->getFacebookButton()->Click += event_handler(this, &MpModalMessage_shareTournamentResult::FacebookClicked);
    panel->getTwitterButton()->Click += event_handler(this, &MpModalMessage_shareTournamentResult::TwitterClicked);
    panel->getEveryplayButton()->Click += event_handler(this, &MpModalMessage_shareTournamentResult::EveryplayClicked);

    shareClose = new VXButton();
    shareClose->Parent = content;
    shareClose->Size = GUISkin::Skin()->SizeFromRect("share menu/btn_close");
    shareClose->TextureBox = GUISkin::Skin()->Rect("share menu/btn_close");
    // The pivot is the button's top-right corner, so placing it at the full width and height puts
    // the button flush into the screen's corner.
    shareClose->Pivot = Vector2(1.f, 1.f);
    FitToScreenController::I()->ajustSize(shareClose, 1.f);
    shareClose->Click += event_handler(this, &MpModalMessage_shareTournamentResult::CloseClicked);

    // The fader reports its arrival once, on the tenth update, so this must be subscribed before
    // updates begin.
    fader.Arrived += event_handler(this, &MpModalMessage_shareTournamentResult::FaderArrived);
    FacebookController::Instance()->PostSucceeded += event_handler(this, &MpModalMessage_shareTournamentResult::PostSucceeded);
    FacebookController::Instance()->PostFailed += event_handler(this, &MpModalMessage_shareTournamentResult::PostFailed);

    // Without an active layer the effect is left out and the message still works. The burst starts
    // at 1.1 of the height, just above the top edge.
    if (eng::Layer* layer = Globals::I()->getActiveLayer())
        ParticleController2::I()->create(ParticleController2::PST_NEW_HISCORE,
                                         eng::Point(0.5f * screen.width, 1.1f * screen.height), layer, kParticleZ);
    SoundDef::I()->ntf_new_hiscore();
    // Puts the panel and close button at their starting positions, so they are not seen elsewhere
    // before the first update.
    place();
}

// Subscriptions go first, so no post result can reach a message whose controls are gone. The
// controls are then deleted in the reverse order of their creation, and the pointers are cleared.
void MpModalMessage_shareTournamentResult::onDelete() {
    // May be null, in which case there is nothing left to unsubscribe from.
    if (FacebookController* fb = FacebookController::existing()) {
        fb->PostSucceeded -= event_handler(this, &MpModalMessage_shareTournamentResult::PostSucceeded);
        fb->PostFailed -= event_handler(this, &MpModalMessage_shareTournamentResult::PostFailed);
    }
    delete shareClose;
    shareClose = nullptr;
    delete panel;
    panel = nullptr;
    delete title;
    title = nullptr;
    delete diploma;
    diploma = nullptr;
}

// The fader moves before the layout, so the controls are placed with this frame's value. On the
// tenth call the buttons are enabled just before the final placement.
void MpModalMessage_shareTournamentResult::update() {
    fader.update();
    place();
    diploma->update();
}

// Positions are computed from the fader's value and the current screen size and not step by step,
// so repeated calls do no harm and a changed size is picked up.
void MpModalMessage_shareTournamentResult::place() {
    const float t = fader.getValue();
    panel->setProgress(t);
    const eng::Size screen = Globals::I()->getScreenSize();
    shareClose->Position = Vector2(screen.width, (kCloseFromY + (kCloseToY - kCloseFromY) * t) * screen.height);
}

void MpModalMessage_shareTournamentResult::FaderArrived(Fader*) { panel->setButtonsEnabled(true); }

// Both platform checks must agree; one alone reporting a connection is not enough.
bool MpModalMessage_shareTournamentResult::online() const {
    return AndroidUtility::I()->isOnline() && services.IsOnline();
}

// Offline, nothing is marked as pending, so a later result from elsewhere cannot earn the reward.
// Online, the channel is noted first, because the success handler uses it to choose the analytics
// event.
void MpModalMessage_shareTournamentResult::FacebookClicked(GUIControl::EventData*) {
    if (!online()) {
        ModalViewMessageController::I()->request_create(kMessageNeedInternet);
        return;
    }
    channel = FACEBOOK;
    // Keeps the player from starting the same post twice while the first is under way.
    panel->getFacebookButton()->Enabled = false;
    saveDiploma();
    // Set before the post starts: a result reported from within the call would otherwise be
    // ignored.
    postPending = true;
    FacebookController::Instance()->PostScores(points, true);
}

void MpModalMessage_shareTournamentResult::TwitterClicked(GUIControl::EventData*) {
    if (!online()) {
        ModalViewMessageController::I()->request_create(kMessageNeedInternet);
        return;
    }
    // Follows the same order as the Facebook click, but sends text only, so no picture is saved
    // and the button stays enabled.
    channel = TWITTER;
    postPending = true;
    FacebookController::Instance()->TweetScores(points);
}

void MpModalMessage_shareTournamentResult::EveryplayClicked(GUIControl::EventData*) { channel = EVERYPLAY; }

void MpModalMessage_shareTournamentResult::CloseClicked(GUIControl::EventData*) {
    ModalViewMessageController::I()->ntf_message_close_click();
}

// Draws the whole menu tree once more into a texture of the window's size in pixels and writes it
// to a file, so the picture shows the screen as it stands at the click. The drawing must stay
// between begin and end, or it would go to the screen instead of the texture.
void MpModalMessage_shareTournamentResult::saveDiploma() {
    const eng::Size pixels = eng::Director::get()->getWinSizeInPixels();
    eng::RenderTexture* target =
        eng::RenderTexture::create(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    target->begin();
    MenuViewController::I()->visit();
    target->end();
    target->saveToFile("share_diplom.png");
}

void MpModalMessage_shareTournamentResult::PostSucceeded(FacebookController*) {
    // Only a post started here earns the reward, and only once.
    if (!postPending) return;
    // Cleared before anything else happens, so a second success event, even one raised during the
    // calls below, pays nothing.
    postPending = false;
    if (channel == FACEBOOK) FlurryController::I()->ntf_facebook_share_diploma();
    if (channel == TWITTER) FlurryController::I()->ntf_twitter_share_diploma();
    IngameValutaController::I()->ntf_earned(kReward);
    SoundDef::I()->ntf_got_more_stars();
    // Deletes this message: nothing of it may be touched afterwards.
    ModalViewMessageController::I()->request_create(kMessagePostSucceeded);
}

// Failures of posts started elsewhere are ignored, just as successes are. The flag is cleared
// before the new message is requested, since the request may end this one.
void MpModalMessage_shareTournamentResult::PostFailed(FacebookController*) {
    if (!postPending) return;
    postPending = false;
    ModalViewMessageController::I()->request_create(kMessagePostFailed);
}
