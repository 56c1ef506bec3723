/*
 * Drives the quit dialog through the touch dispatcher and checks what the player would see and
 * what the engine, mixer and log record. A test opens the dialog with request_show, taps at a
 * point computed from the box's picture, then calls update, because a button's answer is stored by
 * the tap and acted on in the following update. The fixture finds the dialog's nodes in the shared
 * layer by their z-order, so the z values 100 (overlay) and 111 (box) are part of what is checked.
 */
#include "game/menus/AndroidQuitAppDialogController.h"

#include <gtest/gtest.h>

#include "game/menus/MenuViewController.h"
#include "libs/GuiSystem2/Delegate.h"
#include "libs/GuiSystem2/VXButton.h"
#include "runtime/audio/Mixer.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/Layer.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/Touch.h"
#include "runtime/engine/TouchDispatcher.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

// A targeted receiver at priority 0, as the fish's swipe control is.
struct GroundReceiver : eng::Layer {
    // Counts the touches that get as far as this receiver; returning true from touchBegan claims
    // the touch.
    int began = 0;
    GroundReceiver() { setTouchEnabled(true); }
    void registerWithTouchDispatcher() override { eng::TouchDispatcher::get()->addTargetedDelegate(this, 0, false); }
    bool touchBegan(eng::Touch*) override {
        ++began;
        return true;
    }
};

struct ClickCounter {
    int clicks = 0;
    void onClick(GUIControl::EventData*) { ++clicks; }
};

class AndroidQuitAppDialogTest : public MenuFixture {
protected:
    AndroidQuitAppDialogController* dialogs() { return AndroidQuitAppDialogController::I(); }
    // Finds the box by its z-order among the layer's children. The result is null while the dialog
    // is closed, which the toggle test uses as its sign of absence.
    eng::Sprite* box() {
        for (eng::Node* n : layer->getChildren())
            if (n->getZOrder() == 111) return dynamic_cast<eng::Sprite*>(n);
        return nullptr;
    }
    // A tap at a point of the screen (GL points, y up).
    void tap(const eng::Point& p) {
        // The dispatcher takes view points with y down, so y is flipped against the 480-high
        // screen: a tap at (20, 20) arrives as (20, 460).
        const eng::Point view(p.x, 480 - p.y);
        eng::TouchDispatcher::get()->touchBegan(1, view);
        eng::TouchDispatcher::get()->touchEnded(1, view);
    }
    // A point of the box, in fractions of its picture.
    eng::Point onBox(float fx, float fy) {
        // Works in the texture's unscaled size, since convertToWorldSpace applies the box's scale
        // and position. The dialog must be open, because box() is dereferenced without a check.
        const eng::Size s = box()->getTextureRect().size;
        return box()->convertToWorldSpace(eng::Point(fx * s.width, fy * s.height));
    }
};

TEST_F(AndroidQuitAppDialogTest, TheBackKeyTogglesTheDialog) {
    for (int press = 1; press <= 3; ++press) {
        // Emptied for each press, so the A and B checks see this press's lines and not those of an
        // earlier one. Presses 1 and 3 open the dialog and log B; press 2 closes it and logs A.
        log.clear();
        dialogs()->request_show(false);
        EXPECT_EQ(dialogs()->isShown(), press != 2) << press;
        EXPECT_TRUE(log.contains("AndroidQuitAppDialogController::request_show"));
        EXPECT_EQ(log.contains("AndroidQuitAppDialogController::request_show A"), press == 2);
        EXPECT_EQ(log.contains("AndroidQuitAppDialogController::request_show B"), press != 2);
        EXPECT_EQ(box() != nullptr, press != 2);
    }
}

TEST_F(AndroidQuitAppDialogTest, TheBoxSpansNinetyPercentOfTheWidthOverAScreenCoveringOverlay) {
    dialogs()->request_show(false);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getPosition(), eng::Point(160, 240));
    // The picture's width times the scale has to come to 288 of the 320 points.
    EXPECT_FLOAT_EQ(box()->getTextureRect().size.width * box()->getScale(), 0.9f * 320);
    int overlays = 0;
    for (eng::Node* n : layer->getChildren())
        if (n->getZOrder() == 100) ++overlays;
    EXPECT_EQ(overlays, 1);
}

TEST_F(AndroidQuitAppDialogTest, CancelClosesOnTheNextUpdateAndLeavesTheEventUnfired) {
    bool fired = false;
    struct Listener {
        bool* fired;
        void on(bool) { *fired = true; }
    } listener{&fired};
    dialogs()->event += event_handler(&listener, &Listener::on);
    dialogs()->request_show(true);
    tap(onBox(0.25f, 0.35f));
    EXPECT_TRUE(dialogs()->isShown()) << "the answer waits for the update";
    dialogs()->update();
    EXPECT_FALSE(dialogs()->isShown());
    EXPECT_FALSE(eng::Director::get()->hasEnded());
    EXPECT_FALSE(fired);
    // The listener lives on this test's stack, while the event belongs to the shared controller,
    // so the handler is removed before the listener goes away.
    dialogs()->event.Clear();
}

TEST_F(AndroidQuitAppDialogTest, YesStopsTheMusicThenQuits) {
    ASSERT_TRUE(snd::Mixer::get()->startMusic("burning.OGG"));
    dialogs()->request_show(false);
    tap(onBox(0.75f, 0.35f));
    EXPECT_FALSE(eng::Director::get()->hasEnded());
    // Cleared between the tap and the update, so the single HaltMusic call counted below must come
    // from the update.
    snd::Mixer::get()->getRecorder()->clear();
    dialogs()->update();
    EXPECT_FALSE(dialogs()->isShown());
    EXPECT_EQ(snd::Mixer::get()->getRecorder()->callsOf(snd::Recorder::Call::HaltMusic).size(), 1u);
    EXPECT_EQ(snd::Mixer::get()->getMusicState(), snd::Mixer::MusicStopped);
    EXPECT_TRUE(log.contains("AndroidCommunication request_quit_app"));
    EXPECT_TRUE(eng::Director::get()->hasEnded());
}

TEST_F(AndroidQuitAppDialogTest, ATapOutsideTheButtonsReachesNothingBeneath) {
    auto* ground = new GroundReceiver();
    layer->addChild(ground);
    // The layer holds its own reference after addChild; releasing the one from new leaves the
    // layer as the owner.
    ground->release();
    auto* guiButton = new VXButton();
    ClickCounter counter;
    guiButton->Position = Vector2(0, 0);
    guiButton->Pivot = Vector2(0, 0);
    guiButton->Size = Vector2(320, 480);
    guiButton->Click += event_handler(&counter, &ClickCounter::onClick);
    // Hung under the menu's root at full screen size, the button lies beneath every point tapped
    // below.
    guiButton->Parent = MenuViewController::I()->getGuiRoot();

    tap(eng::Point(20, 20));
    EXPECT_EQ(ground->began, 1) << "without the dialog the tap goes through";
    dialogs()->request_show(false);
    // Taken as a baseline after the first tap, so the test doesn't depend on whether that tap
    // clicked the button.
    const int clicks = counter.clicks;
    // Two points near opposite screen corners, one high on the box, and the gap between the two
    // buttons at their own height. The list is built after request_show because onBox needs the
    // box.
    for (const eng::Point& p : {eng::Point(20, 20), eng::Point(300, 460), onBox(0.5f, 0.8f), onBox(0.5f, 0.35f)}) {
        tap(p);
        // An answer takes effect in update, so without this call a wrongly accepted tap would
        // still look like an open dialog.
        dialogs()->update();
        EXPECT_TRUE(dialogs()->isShown()) << p.x << "," << p.y;
    }
    EXPECT_EQ(ground->began, 1);
    EXPECT_EQ(counter.clicks, clicks);
    dialogs()->request_show(false);
    delete guiButton;
}

} // namespace
