/*
 * Draws mission screens into an image and compares single pixels with the same points of the
 * sprites in the atlas. Each test brings a screen to a known moment, shoots it under a name, and
 * asks whether the sampled colour matches the expected sprite, dimmed where a mission is
 * completed. Two coordinate systems meet here: controls and world points count y upwards, images
 * and sprite fractions count it downwards. The helpers sprite, at and shade do the conversion and
 * the comparison, and they rely on world units being pixels of the 640 x 960 frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/menus/MenuBlackOverlay.h"
#include "game/missions/CheckpointPanel.h"
#include "game/missions/MissionCompletedNotification2.h"
#include "game/missions/MissionMenu.h"
#include "game/missions/MissionPanel.h"
#include "game/run/EntityController.h"
#include "game/shop/ModalMessage_gift.h"
#include "game/xmas/AchievementBox.h"
#include "game/xmas/ModalMessage_showXmasAchievements.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXButton.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Image.h"
#include "tests/game/missions/MissionPagesFixture.h"

namespace {

// The goals page, the banner, the rank panel, the present and the trophy room drawn at 640 x 960 from the
// generated atlas, saved for a person to look at. Points are taken in the sprites' upper band, clear of
// their frames and labels.
class MissionPagesDrawTest : public MissionPagesFixture {
protected:
    // Measured downwards from the top edge, as a fraction of the height.
    static constexpr float FY = 0.12f;

    void SetUp() override {
        // The drawing fields are filled in before the base's SetUp runs, so it finds them already
        // set.
        drawing = true;
        drawWidth = 640;
        drawHeight = 960;
        MissionPagesFixture::SetUp();
        // The test's own copy of the atlas, from which the expected colours are read independently
        // of the drawing.
        ASSERT_TRUE(atlas.loadPng(eng::Files::get()->readAll("GuiAtlas_ingameHD.png")));
    }
    const uint8_t* sprite(const std::string& name, float fx = 0.5f, float fy = FY) const {
        // The rectangle is in fractions of the atlas. From left 0.25 to right 0.5, fx 0.5 gives
        // 0.375, which is column 384 in an atlas 1024 wide.
        const Box r = GUISkin::Skin()->Rect(name);
        return atlas.pixel(static_cast<int>((r.left + fx * (r.right - r.left)) * atlas.width()),
                           static_cast<int>((r.top + fy * (r.bottom - r.top)) * atlas.height()));
    }
    // The frame's pixel at that fraction of the control (from its top-left).
    static const uint8_t* at(const eng::Image& frame, GUIControl* c, float fx = 0.5f, float fy = FY) {
        const Vector2 size = c->Size();
        // Local y starts at the lower edge, hence 1 - fy: on a control 100 high, 0.12 from the top
        // is local y 88. The row is flipped once more for the image, so world y 768 is row 192.
        const Vector2 world = c->LocalToWorld(Vector2(fx * size.x, (1.f - fy) * size.y));
        return frame.pixel(static_cast<int>(world.x), 960 - static_cast<int>(world.y));
    }
    // Compares red, green and blue and ignores alpha. The sprite's colour is scaled by k and may
    // be missed by 5: a 200 at k 0.5 accepts 95 to 105.
    static bool shade(const uint8_t* got, const uint8_t* colour, float k) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(got[i] - colour[i] * k) > 5) return false;
        return true;
    }
    static void step(int n) {
        for (int i = 0; i < n; ++i) {
            // Moves before the frame, so the picture shows this frame's positions.
            MenuAnimationController::I()->update();
            frames(1);
        }
    }

    eng::Image atlas;
};

TEST_F(MissionPagesDrawTest, ThePauseMenuGoalsPageWithACompletedMission) {
    menuState->set(MenuLogicController::GAME_PAUSED);
    progress(0, 0);
    accomplish({0});
    open(MenuItem::MENU_MISSIONS, MenuLogicController::GAME_PAUSED)->enableMenuInteraction();
    step(2);
    auto* page = static_cast<MissionMenu*>(strip()->findMenu(MenuItem::MENU_MISSIONS));
    const eng::Image frame = shoot("goals_pause_completed");
    const char* boxes[] = {"score menu/box_beige", "score menu/box_tovik", "score menu/box_beige"};
    for (int s = 0; s < 3; ++s) {
        GUIControl* box = page->getPanel(s)->getInnerBox();
        // Sampled at 0.8 of the width. Only slot 0 is accomplished, so its box has to be half as
        // bright as its sprite.
        EXPECT_TRUE(shade(at(frame, box, 0.8f), sprite(boxes[s], 0.8f), s == 0 ? 0.5f : 1.f)) << s;
    }
    EXPECT_TRUE(shade(at(frame, page->getPanel(1)->getIcon()), sprite(MissionDef::I()->getMissionIconGfxName(
                                                                         slot(1)->getIconGfxType())),
                      1.f));
    // Each goal's icon stands inside its row's frame, the metres goal's as the others.
    for (int s = 0; s < 3; ++s) {
        GUIControl* icon = page->getPanel(s)->getIcon();
        GUIControl* border = page->getPanel(s)->getFrame();
        // The icon's lower left and upper right corners in world coordinates. Half a pixel of play
        // is allowed against the border, for rounding.
        const Vector2 low = icon->LocalToWorld(Vector2(0, 0)), high = icon->LocalToWorld(icon->Size());
        const Vector2 frameLow = border->LocalToWorld(Vector2(0, 0)), frameHigh = border->LocalToWorld(border->Size());
        EXPECT_GE(low.x, frameLow.x - 0.5f) << s;
        EXPECT_GE(low.y, frameLow.y - 0.5f) << s;
        EXPECT_LE(high.x, frameHigh.x + 0.5f) << s;
        EXPECT_LE(high.y, frameHigh.y + 0.5f) << s;
    }
}

TEST_F(MissionPagesDrawTest, AHeldBannerShowsItsGlowAndIconAndNothingOnceDone) {
    menuState->set(MenuLogicController::GAME);
    progress(0, 0);
    // 49 is the mission in slot 2 at this rank, which is why the expected icon is taken from that
    // slot.
    auto* banner = static_cast<MissionCompletedNotification2*>(
        EntityController::I()->request_spawnEntity(ENTITY_TYPES::ET_MISSION_COMPLETED, 49, "", 0, 0, 0, 0, 0));
    // The banner is updated directly, without the scene; 22 updates bring it to the point where it
    // is held still.
    for (int i = 0; i < 22; ++i) banner->update();
    const std::string icon = MissionDef::I()->getMissionIconGfxName(slot(2)->getIconGfxType());
    // The centre of the 640 wide screen and 0.8 * 960 = 768. The glow is sampled 90 pixels left of
    // the centre, where the icon no longer covers it.
    const int x = 320, y = 768, beside = 230;
    eng::Image frame = shoot("banner_held");
    // The icon over the glow at (0.8) of the screen's height, the turning glow behind it.
    EXPECT_TRUE(shade(frame.pixel(x, 960 - y), sprite(icon, 0.5f), 1.f) ||
                shade(frame.pixel(x, 960 - y - 24), sprite(icon), 1.f));
    // The glow's disc, twice its fitted size, left of the icon.
    EXPECT_TRUE(shade(frame.pixel(beside, 960 - y), sprite("score menu/score_glow", 0.333f, 0.5f), 1.f));
    while (!banner->done()) banner->update();
    // Gives the entity controller its turn to drop the finished banner before the second picture.
    // The pointer is not used after this.
    EntityController::I()->update();
    frame = shoot("banner_done");
    // The same points as before must no longer match, so neither the glow nor the icon was left
    // behind.
    EXPECT_FALSE(shade(frame.pixel(beside, 960 - y), sprite("score menu/score_glow", 0.333f, 0.5f), 1.f));
    EXPECT_FALSE(shade(frame.pixel(x, 960 - y - 24), sprite(icon), 1.f));
}

TEST_F(MissionPagesDrawTest, ARankPanelOfThreeWithTwoMedals) {
    // The two medals are stored before the panel is built, since the panel reads them when it is
    // constructed.
    progress(0, 2);
    CheckpointPanel panel;
    panel.getHolder()->Parent = guiRoot();
    panel.getHolder()->Position = Vector2(320, 480);
    const eng::Image frame = shoot("rank_panel_two_of_three");
    const auto& holders = panel.getStarHolders();
    ASSERT_EQ(holders.size(), 3u);
    // A medal covers its holder from the holder's lower left corner: its lower band shows there.
    GUIControl* medal = panel.getMedals()[0];
    // Finds the holder's sampled point within the taller or shorter medal. For a holder 80 high
    // and a medal 100 high, 0.15 * 80 = 12 pixels above the shared lower edge is 0.12 of the
    // medal, so fy is 0.88.
    const float fy = 1.f - 0.15f * holders[0]->Size().y / medal->Size().y;
    EXPECT_TRUE(shade(at(frame, holders[0], 0.5f, 0.85f), sprite("score menu/medal", 0.5f, fy), 1.f));
    EXPECT_TRUE(shade(at(frame, holders[1], 0.5f, 0.85f), sprite("score menu/medal", 0.5f, fy), 1.f));
    // The third holder has no medal over it, so its own sprite shows at the same point.
    EXPECT_TRUE(shade(at(frame, holders[2], 0.5f, 0.85f), sprite("score menu/medal_container", 0.5f, 0.85f), 1.f));
    EXPECT_TRUE(shade(at(frame, panel.getContainer(), 0.1f), sprite("score menu/rank_container", 0.1f), 1.f));
}

TEST_F(MissionPagesDrawTest, SixtyFramesAfterTheTapThePresentsHalvesHaveLeftTheCentre) {
    // Stored before the gift controller is first used here, so the notification finds one
    // completed game.
    eng::Store::get()->setInt(kCompletionsKey, 1);
    GiftController::I()->ntf_full_game_accomplished();
    auto* gift = dynamic_cast<ModalMessage_gift*>(ModalViewMessageController::I()->getCurrentMessage());
    ASSERT_NE(gift, nullptr);
    ModalViewMessageController::I()->update();
    // Points of the halves clear of their labels and of each other: the upper one drawn over the lower.
    const Vector2 upperPoint = gift->getUpperHalf()->LocalToWorld(gift->getUpperHalf()->Size() * Vector2(0.83f, 0.88f));
    // 0.12 up from the lower edge corresponds to 0.88 down from the top in the sprite, the value
    // compared below. Both points are kept as world positions, so they stay in place when the
    // halves move.
    const Vector2 lowerPoint = gift->getLowerHalf()->LocalToWorld(gift->getLowerHalf()->Size() * Vector2(0.83f, 0.12f));
    auto pixel = [](const eng::Image& f, const Vector2& p) {
        return f.pixel(static_cast<int>(p.x), 960 - static_cast<int>(p.y));
    };
    eng::Image frame = shoot("present_closed");
    EXPECT_TRUE(shade(pixel(frame, upperPoint), sprite("inCommon/present_02", 0.83f), 1.f));
    EXPECT_TRUE(shade(pixel(frame, lowerPoint), sprite("inCommon/present_01", 0.83f, 0.88f), 1.f));
    // Stands for the tap that opens the present.
    gift->ButtonClicked(nullptr);
    for (int i = 0; i < 60; ++i) ModalViewMessageController::I()->update();
    frame = shoot("present_open");
    // Each point is tested against both sprites, so a half that merely moved over the other one's
    // place would be noticed too.
    for (const Vector2& p : {upperPoint, lowerPoint}) {
        EXPECT_FALSE(shade(pixel(frame, p), sprite("inCommon/present_02", 0.83f), 1.f)) << p.y;
        EXPECT_FALSE(shade(pixel(frame, p), sprite("inCommon/present_01", 0.83f, 0.88f), 1.f)) << p.y;
    }
}

TEST_F(MissionPagesDrawTest, TheTrophyRoomWithTheFirstAndTheLastDayUnlocked) {
    // Both days are unlocked before the room is requested, so its cells are built with them.
    for (int day : {0, 24})
        Inventory::I()->set_xmas_achievment_unlocked(
            XmasAchievementController::I()->getAchievementPersistKey(static_cast<XMAS_DAY::type>(day)));
    ModalViewMessageController::I()->request_create(ModalViewMessageController::XMAS_ACHIEVEMENTS);
    auto* room = dynamic_cast<ModalMessage_showXmasAchievements*>(ModalViewMessageController::I()->getCurrentMessage());
    ASSERT_NE(room, nullptr);
    const eng::Image frame = shoot("trophy_room");
    for (int day = 0; day < 25; ++day) {
        SCOPED_TRACE(day);
        AchievementBox* cell = room->getCells()[day];
        if (day == 0 || day == 24) {
            char name[64];
            // Days count from 0 and the sprites from 1, in four digits: day 0 uses 0001 and day 24
            // uses 0025.
            std::snprintf(name, sizeof name, "xmas/menu1/achievement_icons_export_%04d", day + 1);
            EXPECT_TRUE(shade(at(frame, cell->getIcon()), sprite(name), 1.f));
        } else {
            // A locked day is recognised by its bare container at the point where a trophy would
            // otherwise cover it.
            EXPECT_TRUE(shade(at(frame, cell->getContainer(), 0.5f), sprite("xmas/menu1/trophy_container"), 1.f));
        }
    }
}

} // namespace
