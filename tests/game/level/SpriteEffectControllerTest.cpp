/*
 * Spawns on-screen effects through the effect controller and checks the controls they put under
 * the menu's GUI root: texts, texture boxes, positions, scales and colours. Time passes through
 * calls of update() alone, so a lifetime here is a number of updates. An effect adds one top
 * control at the end of the root's children, after the one the menu host already has, and that is
 * how the tests find the newest effect. Effect pointers are compared with the controller's live
 * list instead of being read, as an update may have destroyed what they point to.
 */
#include "game/core/GlobalEventController.h"
#include "game/level/SpriteEffectController.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/core/CleanupHelpController.h"
#include "game/core/Globals.h"
#include "game/core/SceneController.h"
#include "game/core/UtilityController.h"
#include "game/level/SpriteEffect.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/MenuViewController.h"
#include "game/platform/AndroidLocalization.h"
#include "game/platform/AndroidUtility.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUILabel.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXGuiLabelAjustmentCtrl.h"
#include "tests/support/Colours.h"
#include "tests/support/EngineFixture.h"

namespace {

// The menu host's own store wait screen.
const int kHostControls = 1;

class SpriteEffectControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = MenuViewController::I()->getGuiRoot();
        controller = SpriteEffectController::I();
    }
    void TearDown() override {
        // The effect controller goes first, while the root that holds its effects' controls is
        // still there.
        delete SpriteEffectController::existing();
        MenuViewController::I()->release();
        GUISkin::Skin()->Clear();
        delete VXGuiLabelAjustmentCtrl::existing();
        delete FontController::existing();
        delete FitToScreenController::existing();
        delete MenuLogicController::existing();
        delete GlobalEventController::existing(); // the menu logic subscribes to it
        delete SceneController::existing();
        delete AndroidLocalization::existing();
        delete UtilityController::existing();
        delete AndroidUtility::existing();
        delete CleanupHelpController::existing();
        delete Globals::I();
        EngineFixture::TearDown();
    }
    // Position and the 0.5 are fixed because the tests that use this vary the kind and the value
    // alone. The points test calls the controller directly to vary the other two.
    SpriteEffect* spawn(int kind, int value) { return controller->spawnEffect(kind, eng::Point(7, 9), 0.5f, value); }
    // Compares addresses without reading through e, so a destroyed effect may be asked about. An
    // effect spawned later could reuse the address and pass for the old one, so ask before
    // spawning again.
    bool alive(const SpriteEffect* e) const {
        for (const SpriteEffect* live : controller->getEffects())
            if (live == e) return true;
        return false;
    }
    // The top control of the newest effect.
    GUIControl* newestTop() const { return root->Children.Get(root->Children.Count() - 1); }
    // Walks depth first with a parent ahead of its children, so the order of the texts is the
    // order of the tree. The combo test relies on that to see the number before the words.
    static void texts(GUIControl* c, std::vector<std::string>* out) {
        if (auto* label = dynamic_cast<GUILabel*>(c)) out->push_back(label->Text.Get());
        for (int i = 0; i < c->Children.Count(); ++i) texts(c->Children.Get(i), out);
    }
    // Labels are left out, so a matching box has to come from a control that shows a picture.
    static void textureBoxes(GUIControl* c, std::vector<Box>* out) {
        if (!dynamic_cast<GUILabel*>(c)) out->push_back(c->TextureBox.Get());
        for (int i = 0; i < c->Children.Count(); ++i) textureBoxes(c->Children.Get(i), out);
    }
    static bool shows(GUIControl* c, const Box& box) {
        std::vector<Box> boxes;
        textureBoxes(c, &boxes);
        for (const Box& b : boxes)
            if (b.left == box.left && b.top == box.top && b.right == box.right && b.bottom == box.bottom) return true;
        return false;
    }

    GUIControl* root = nullptr;
    SpriteEffectController* controller = nullptr;
};

// What an effect made goes with it; the sanitizer build sees any control left behind.
TEST_F(SpriteEffectControllerTest, EachKindIsDestroyedOnItsLastUpdateWithEverythingItMade) {
    struct Row {
        int kind;
        int lastUpdate;
    };
    // An effect of kind 3 is still listed after 33 updates and gone after its 34th.
    const Row rows[] = {{0, 55}, {1, 43}, {2, 45}, {3, 34}, {4, 43}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        SpriteEffect* e = spawn(row.kind, 12);
        ASSERT_NE(e, nullptr);
        // However many controls an effect nests, the root gains one: 2 children while it lives, 1
        // again afterwards.
        EXPECT_EQ(root->Children.Count(), kHostControls + 1);
        for (int i = 1; i < row.lastUpdate; ++i) controller->update();
        EXPECT_TRUE(alive(e));
        controller->update();
        EXPECT_FALSE(alive(e));
        EXPECT_EQ(root->Children.Count(), kHostControls);
    }
}

TEST_F(SpriteEffectControllerTest, PointsShowAPlusTheNumberWithSeparatorsAndTheWordForPoints) {
    // Both the position and the 99 must have no influence: the control sits at 0.19 of the
    // screen's width and half its height each time. The first effect is still alive in the second
    // round, which is why the newest control is read.
    for (const eng::Point& ignored : {eng::Point(7, 9), eng::Point(-300, 1e6f)}) {
        controller->spawnEffect(1, ignored, 99.f, 1500);
        std::vector<std::string> shown;
        texts(newestTop(), &shown);
        EXPECT_EQ(shown, std::vector<std::string>{"+1,500pts"});
        const Globals* g = Globals::I();
        EXPECT_EQ(newestTop()->Position.Get(), Vector2(0.19f * g->getScreenWidth(), 0.5f * g->getScreenHeight()));
    }
}

TEST_F(SpriteEffectControllerTest, TheComboAndTheOrangeStarShowTheirTextsAndIcon) {
    spawn(0, 12345);
    std::vector<std::string> combo;
    texts(newestTop(), &combo);
    EXPECT_EQ(combo, (std::vector<std::string>{"12,345", "in-a-row"}));
    EXPECT_EQ(newestTop()->Transform.Get().m00, 0.f) << "starts invisible";
    for (int i = 0; i < 11; ++i) controller->update();
    EXPECT_FLOAT_EQ(newestTop()->Transform.Get().m00, 1.2f);
    EXPECT_FLOAT_EQ(newestTop()->Transform.Get().m11, 1.2f);

    // The combo has had 11 of its 55 updates and still hangs in the root, so the star's control
    // comes after it.
    spawn(2, 25);
    std::vector<std::string> star;
    texts(newestTop(), &star);
    EXPECT_EQ(star, std::vector<std::string>{"+25"});
    EXPECT_TRUE(shows(newestTop(), GUISkin::Skin()->Rect("shop menu/item_star")));
}

TEST_F(SpriteEffectControllerTest, TheCountdownShowsTheDigitsPictureAndAnyOtherValueShowsOne) {
    struct Row {
        int value;
        const char* sprite;
    };
    const Row rows[] = {{7, "countdown/counter_1"}, {1, "countdown/counter_1"}, {0, "countdown/counter_1"},
                        {2, "countdown/counter_2"}, {3, "countdown/counter_3"}};
    // The box the skin gives for an unknown name. A misspelt sprite name would give this same box
    // to the effect and to the test and so match, which the assertion below rules out.
    const Box none = GUISkin::Skin()->Rect("no such sprite");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        spawn(4, row.value);
        const Box box = GUISkin::Skin()->Rect(row.sprite);
        ASSERT_FALSE(box.left == none.left && box.right == none.right && box.top == none.top) << "in the atlas";
        EXPECT_TRUE(shows(newestTop(), box));
    }
}

TEST_F(SpriteEffectControllerTest, AnUnknownKindMakesNothing) {
    for (int kind : {5, -1, 100}) {
        EXPECT_EQ(spawn(kind, 3), nullptr);
        EXPECT_TRUE(controller->getEffects().empty());
        EXPECT_EQ(root->Children.Count(), kHostControls);
    }
}

TEST_F(SpriteEffectControllerTest, AnEffectEndingMidPassDoesNotCostTheNextOneItsUpdate) {
    SpriteEffect* first = spawn(3, 0);
    controller->update();
    SpriteEffect* second = spawn(3, 0);
    // With the one update before the second spawn, the first effect reaches its 34th here and the
    // second its 33rd. Had the removal of the first made the pass skip its neighbour, the second
    // would be one short and outlive the next update.
    for (int i = 0; i < 33; ++i) controller->update();
    EXPECT_FALSE(alive(first));
    EXPECT_TRUE(alive(second));
    controller->update();
    EXPECT_FALSE(alive(second)) << "it had its 34th update";
    controller->request_destroyEffect(first); // no longer listed: nothing
}

TEST_F(SpriteEffectControllerTest, ACountdownDigitRisesOnEachOfItsVisibleUpdates) {
    spawn(4, 3);
    GUIControl* holder = newestTop();
    const float rise = 0.005f * Globals::I()->getScreenWH();
    float y = holder->Position.Get().y;
    // Stops at 42 because the 43rd update destroys the effect and the holder with it. Each step is
    // measured from the previous update, so an uneven rise fails even if the total is right.
    for (int i = 1; i <= 42; ++i) {
        controller->update();
        EXPECT_NEAR(holder->Position.Get().y - y, rise, 1e-4f) << "update " << i;
        y = holder->Position.Get().y;
        if (i == 16) {
            EXPECT_EQ(holder->Children.Get(0)->Colour.Get(), bytes(255, 255, 255, 255)) << "faded in";
        }
    }
    controller->update();
    EXPECT_TRUE(controller->getEffects().empty());
}

} // namespace
