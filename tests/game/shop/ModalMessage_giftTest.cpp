/*
 * Plays a present message from its creation to its close and checks what it shows and what it
 * pays. completionPresent() stores a completion count and notifies GiftController, which brings up
 * a message that present() then fetches from ModalViewMessageController. The first tap on either
 * half takes the message from CLOSED to OPENING and pays its stars; a star present that goes away
 * unopened pays them as it goes. Closing by button or back key takes effect at the message
 * controller's next update(), so tests call that before they look. Pointers to a message end with
 * it.
 */
#include "game/shop/ModalMessage_gift.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/Globals.h"
#include "game/shop/DayGift.h"
#include "game/xmas/XmasController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/Matrix3x3.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "tests/game/missions/MissionPagesFixture.h"

namespace {

// The launch present is never made active in play; a test makes it so.
struct GiftProbe : GiftController {
    // Sets the kind directly, so the message can be requested without the steps that would
    // normally choose a present.
    void activate(GIFTTYPES::TYPE kind) { mActiveGiftType = kind; }
};

class ModalMessage_giftTest : public MissionPagesFixture {
protected:
    // The message controller goes before the probe, and the base class cleans up last. In tests
    // that make no probe the pointer is null, and deleting that does nothing.
    void TearDown() override {
        delete ModalViewMessageController::existing();
        delete probe;
        MissionPagesFixture::TearDown();
    }
    // Gives null when no message is up or when it is of another class, so callers assert on the
    // result before using it.
    static ModalMessage_gift* present() {
        return dynamic_cast<ModalMessage_gift*>(ModalViewMessageController::I()->getCurrentMessage());
    }
    // A completion present of the stars for that many completions.
    static ModalMessage_gift* completionPresent(int completions) {
        // The notification reads this stored count and pays 10,000 stars for each completion: 2
        // gives 20,000 and 3 gives 30,000.
        eng::Store::get()->setInt(kCompletionsKey, completions);
        GiftController::I()->ntf_full_game_accomplished();
        return present();
    }
    static void tap(GUIControl* control) {
        // Aims at the control's middle in world coordinates, so the press and release are routed
        // by position as for a real finger. A disabled control therefore behaves as it does in
        // play.
        const Vector2 at = control->LocalToWorld(control->Size() * 0.5f);
        down(at.x, at.y);
        up(at.x, at.y);
    }
    static int balance() { return IngameValutaController::I()->getTotal(); }
    // Visibility belongs to the label's holder. A label that was never created counts as not
    // shown.
    static bool shown(VXGuiLabel* label) { return label && label->getHolder()->Visible(); }

    GiftProbe* probe = nullptr;
};

TEST_F(ModalMessage_giftTest, TheStarsAreGrantedOnceAtTheFirstTapOfEitherHalf) {
    for (bool upper : {false, true}) {
        SCOPED_TRACE(upper);
        // Read anew for each half, because the first pass leaves its 20,000 stars in the wallet.
        const int before = balance();
        ModalMessage_gift* gift = completionPresent(2);
        ASSERT_NE(gift, nullptr);
        EXPECT_FALSE(shown(gift->getStarsLabel()));
        // The text is already set while the label is hidden; opening only makes it visible.
        EXPECT_EQ(textsUnder(gift->getStarsLabel()->getHolder()).at(0), "20,000 STARS!");
        EXPECT_EQ(gift->getIconTargetScale(), 1.6f);
        tap(upper ? gift->getUpperHalf() : gift->getLowerHalf());
        EXPECT_EQ(gift->getState(), ModalMessage_gift::OPENING);
        EXPECT_EQ(balance(), before + 20000);
        EXPECT_TRUE(shown(gift->getStarsLabel()));
        tap(gift->getLowerHalf());
        tap(gift->getUpperHalf());
        // Removing the message is the other moment at which stars can be paid, so the balance is
        // checked again after it.
        ModalViewMessageController::I()->request_delete();
        EXPECT_EQ(balance(), before + 20000) << "neither a second tap nor the close gives more";
    }
}

TEST_F(ModalMessage_giftTest, TheCloseButtonWorksOnlyOnceThePresentIsOpen) {
    ModalMessage_gift* gift = completionPresent(1);
    EXPECT_FALSE(gift->getCloseButton()->Enabled());
    tap(gift->getCloseButton());
    // A close request would only be carried out here, so without this update the next check would
    // pass even if the tap had worked.
    ModalViewMessageController::I()->update();
    ASSERT_EQ(present(), gift);
    tap(gift->getLowerHalf());
    EXPECT_TRUE(gift->getCloseButton()->Enabled());
    tap(gift->getCloseButton());
    ModalViewMessageController::I()->update();
    EXPECT_FALSE(ModalViewMessageController::I()->modalviewActive());
}

TEST_F(ModalMessage_giftTest, AClosedPresentShakesOnTheTenthUpdateThenEveryHundred) {
    ModalMessage_gift* gift = completionPresent(1);
    std::vector<float> upper, lower;
    // Index i holds the positions after i updates, with index 0 taken before the first, so the
    // shakes can be looked up by update number.
    for (int i = 0; i <= 111; ++i) {
        if (i > 0) gift->update();
        upper.push_back(gift->getUpperHalf()->Position().y);
        lower.push_back(gift->getLowerHalf()->Position().y);
    }
    // The halves rest one amplitude above their rest places until the first shake.
    for (int i = 2; i <= 9; ++i) EXPECT_EQ(upper[i], upper[1]) << i;
    // A kick moves a half by about 0.9 of the wobble amplitude, a hundredth of the half's height.
    const float kick = 0.009f * gift->getLowerHalf()->Size().y;
    // The first kick falls between updates 9 and 10 and drives the halves apart, the upper one up
    // and the lower one down. Half a kick is enough to tell it from rest.
    EXPECT_GT(upper[10] - upper[9], 0.5f * kick);
    EXPECT_LT(lower[10] - lower[9], -0.5f * kick);
    // By now the first wobble has died down to under a twentieth of a kick per update, so the next
    // one, at 10 + 100 = 110, stands out.
    for (int i = 100; i <= 109; ++i) EXPECT_NEAR(upper[i], upper[i - 1], 0.05f * kick) << i;
    EXPECT_GT(upper[110] - upper[109], 0.5f * kick);
    EXPECT_EQ(gift->getState(), ModalMessage_gift::CLOSED);
}

TEST_F(ModalMessage_giftTest, TheHalvesFlyApartAndTheContentGrowsOutOfTheGlow) {
    ModalMessage_gift* gift = completionPresent(1);
    // The content is scaled to nothing while the present is closed and grows only after the tap.
    EXPECT_EQ(gift->getContentIcon()->Transform(), Matrix3x3::CreateScale(0.f, 0.f));
    tap(gift->getUpperHalf());
    EXPECT_EQ(textsUnder(gift->getTextLabel()->getHolder()).at(0),
              GiftController::I()->get_active_type_string2_line1() + "\n" +
                  GiftController::I()->get_active_type_string2_line2());
    for (int i = 0; i < 60; ++i) gift->update();
    const float h = Globals::I()->getScreenHeight();
    // The y axis points up, so the upper half leaves past the screen's height and the lower one
    // below 0.
    EXPECT_GT(gift->getUpperHalf()->Position().y, h);
    EXPECT_LT(gift->getLowerHalf()->Position().y, 0.f);
    EXPECT_GT(gift->getContentIcon()->Transform().m00, 0.5f);
    // The glow turns by 0.025 at each update, 1.5 after 60; the tolerance covers the rounding of
    // the repeated additions.
    EXPECT_NEAR(gift->getGlow()->Rotation(), 60 * 0.025f, 1e-4f);
}

TEST_F(ModalMessage_giftTest, TheAdventTrophyShowsTheDaysIconAtItsSizeAndGrantsNothing) {
    XmasController::I()->set_xmas_day(static_cast<XMAS_DAY::type>(4));
    // Starting from 7 stars rather than 0 makes both a grant and a loss visible.
    IngameValutaController::I()->ntf_earned(7);
    GiftController::I()->ntf_xmas_challenge_accomplished_three_missions();
    ModalMessage_gift* gift = present();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->getStarsLabel(), nullptr);
    EXPECT_EQ(gift->getIconTargetScale(), 1.f);
    // The picture's number is one above the day's: day 4 shows picture 0005.
    EXPECT_EQ(gift->getContentIcon()->TextureBox(), GUISkin::Skin()->Rect("xmas/menu1/achievement_icons_export_0005"));
    tap(gift->getLowerHalf());
    // A star present would pay here at the latest; the trophy must not.
    ModalViewMessageController::I()->request_delete();
    EXPECT_EQ(balance(), 7);
}

TEST_F(ModalMessage_giftTest, TheDayPresentShowsItsDayAndItsNeighbours) {
    struct Case {
        // The stored launch count is the day shown. The stars rise by 100 a day at first but not
        // throughout: day 12 gives 1,000. Day 1 has no previous day to show.
        int launches;
        int stars;
        bool previous;
    };
    for (const Case& c : {Case{3, 300, true}, Case{1, 100, false}, Case{12, 1000, true}}) {
        SCOPED_TRACE(c.launches);
        // The last pass's message and probe are removed first, and the count is stored before the
        // new probe is created.
        delete ModalViewMessageController::existing();
        delete probe;
        eng::Store::get()->setInt("GiftControllerDIVODUVIV_LAUNCH_APP_PRESENT_COUNT", c.launches);
        probe = new GiftProbe();
        probe->activate(GIFTTYPES::DAY_PRESENT);
        ModalViewMessageController::I()->request_create(ModalViewMessageController::GIFT);
        ModalMessage_gift* gift = present();
        ASSERT_NE(gift, nullptr);
        EXPECT_TRUE(shown(gift->getDayLabel()));
        EXPECT_EQ(textsUnder(gift->getDayLabel()->getHolder()).at(0), "DAY " + std::to_string(c.launches));
        EXPECT_EQ(gift->getPreviousDay() != nullptr, c.previous);
        ASSERT_NE(gift->getNextDay(), nullptr);
        EXPECT_EQ(gift->getNextDay()->getHolder()->Position().x, 0.85f * Globals::I()->getScreenWidth());
        const int before = balance();
        tap(gift->getLowerHalf());
        EXPECT_EQ(balance(), before + c.stars);
        EXPECT_TRUE(shown(gift->getStarsLabel()));
        // Opening swaps the labels: the day gives way to the stars.
        EXPECT_FALSE(shown(gift->getDayLabel()));
    }
}

TEST_F(ModalMessage_giftTest, AStarPresentClosedUnopenedStillGivesItsStarsOnce) {
    completionPresent(3);
    // The back key closes the message even though its close button is still disabled, and the 3 x
    // 10,000 stars are paid on the way out.
    ModalViewMessageController::I()->hardware_back_button_clicked();
    ModalViewMessageController::I()->update();
    EXPECT_FALSE(ModalViewMessageController::I()->modalviewActive());
    EXPECT_EQ(balance(), 30000);
    // Replaced by another message before it was opened.
    completionPresent(1);
    // The new request alone ends the old message, with no update() in between: 30,000 + 10,000 =
    // 40,000.
    ModalViewMessageController::I()->request_create(ModalViewMessageController::YOU_NEED_INTERNET);
    EXPECT_EQ(balance(), 40000);
}

} // namespace
