/*
 * Draws the calendar and the day page into an image and compares single pixels with the same spots
 * of the sprites in the atlas. spriteColour() gives the wanted colour, at() the drawn one, and
 * expectSprite() compares the two; all take a point as fractions from the top-left corner, so that
 * sprite and control can differ in size. State has to be set and the page updated before shoot()
 * takes the frame, since the checks read that frame and not the live controls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "game/xmas/XmasMenu1.h"
#include "game/xmas/XmasMenu2.h"
#include "game/xmas/XmasMissionBox.h"
#include "game/xmas/XmasScrollItem.h"
#include "libs/GuiSystem2/VXButton.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Image.h"
#include "tests/game/xmas/XmasMenuFixture.h"

namespace {

// The advent screens drawn at 640 x 960 from the generated atlas, saved for a person to look at.
class XmasMenuDrawTest : public XmasMenuFixture {
protected:
    // Clear of the generated sprites' frames and labels, from the top-left corner.
    static constexpr float FX = 0.2f, FY = 0.85f;

    // Set in the constructor because gtest runs it before SetUp().
    XmasMenuDrawTest() {
        drawing = true;
        drawWidth = 640;
        drawHeight = 960;
    }
    void TearDown() override {
        XmasMenuViewController::I()->basemenu_destroy();
        // The day pages are made with new by the tests, so they are deleted here. In the calendar
        // test the pointer is null and the delete does nothing.
        delete day;
        XmasMenuFixture::TearDown();
    }

    const uint8_t* spriteColour(const std::string& name, float fx = FX, float fy = FY) {
        // The atlas is read on first use and kept for the rest of the test.
        if (atlas.empty()) {
            EXPECT_TRUE(atlas.loadPng(eng::Files::get()->readAll("GuiAtlas_ingameHD.png")));
        }
        // Rect() gives fractions of the atlas: with left 0.25, right 0.75, fx 0.5 and a width of
        // 1000, the column is 500.
        const Box r = GUISkin::Skin()->Rect(name);
        return atlas.pixel(static_cast<int>((r.left + fx * (r.right - r.left)) * atlas.width()),
                           static_cast<int>((r.top + fy * (r.bottom - r.top)) * atlas.height()));
    }
    // The frame's pixel at a point of the control, given from its top-left corner.
    static const uint8_t* at(const eng::Image& frame, GUIControl* c, float fx = FX, float fy = FY) {
        const Vector2 size = c->Size();
        // Controls count y upwards and the frame's rows downwards, so y is turned twice: in a
        // control 100 high, fy 0.85 is y 15, and a world y of 200 is row 759. The 960 must match
        // drawHeight.
        const Vector2 p = c->LocalToWorld(Vector2(fx * size.x, (1.f - fy) * size.y));
        return frame.pixel(static_cast<int>(p.x), 960 - 1 - static_cast<int>(p.y));
    }
    void expectSprite(const uint8_t* got, const std::string& name, float fx = FX, float fy = FY) {
        const uint8_t* want = spriteColour(name, fx, fy);
        // Compares the three colour channels and leaves out alpha; a difference of up to 5 is
        // accepted.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 5) << name << " channel " << i;
    }

    eng::Image atlas;
    XmasMenu2* day = nullptr;
};

TEST_F(XmasMenuDrawTest, TheCalendarLightsOnlyTheDayDoneInOneRunAndClipsItsRows) {
    Inventory::I()->set_xmas_num_mission_accomplished(XMAS_DAY::FIRST, 3);
    Inventory::I()->set_xmas_num_mission_accomplished(static_cast<XMAS_DAY::type>(1), 1);
    XmasMenuViewController* view = XmasMenuViewController::I();
    view->basemenu_onCreate(holder());
    view->request_create_menu1();
    auto* calendar = static_cast<XmasMenu1*>(view->getPage());
    const eng::Image frame = shoot("xmas_calendar");

    const char* const lit[] = {"xmas/menu1/light_red", "xmas/menu1/light_green", "xmas/menu1/light_blue"};
    for (int i = 0; i < 3; ++i) {
        expectSprite(at(frame, calendar->getRow(0)->getLights()[i]), lit[i]);
        expectSprite(at(frame, calendar->getRow(1)->getLights()[i]), "xmas/menu1/light_off");
    }
    expectSprite(at(frame, calendar->getRow(0)->getPresent(true)), "xmas/menu1/present_open");
    expectSprite(at(frame, calendar->getRow(1)->getPresent(false)), "xmas/menu1/present");
    // The box's margin below the window, where the next rows would show.
    GUIControl* window = calendar->getListWindow();
    // Half of what the parent is higher than the window: 440 against 400 gives 20, so the point
    // below lies at fy 1.025, 10 units under the window's lower edge.
    const float margin = (window->Parent()->Size().y - window->Size().y) / 2.f;
    const uint8_t* below = at(frame, window, 0.5f, 1.f + 0.5f * margin / window->Size().y);
    for (const char* row : {"score menu/box_beige", "score menu/box_tovik"}) {
        const uint8_t* colour = spriteColour(row);
        int apart = 0;
        // The largest channel difference decides, so being more than 30 apart in one channel is
        // enough.
        for (int i = 0; i < 3; ++i) apart = std::max(apart, std::abs(below[i] - colour[i]));
        EXPECT_GT(apart, 30) << row;
    }
}

TEST_F(XmasMenuDrawTest, TheDayPageLightsItsLightsAndShowsTheYesBadgesDuringTheEvaluation) {
    chooseDay1();
    accomplish({0, 1, 2});
    // Made directly and not through a page request, so holder, mission lines, title and offers
    // have to be put in here before the lights are started.
    day = new XmasMenu2(MenuItem::MENU_XMAS_DAY);
    day->getHolder()->Parent = holder();
    for (int slot = 0; slot < 3; ++slot) day->setMissionInfo_(slot, "goals menu/goal_reach", "goal");
    XmasMenuViewController::I()->menu2_updateTitle(day);
    XmasMenuViewController::I()->menu2_updateBoosterInfo(day);
    day->requst_update_lights();
    // 110 lies after the third badge at update 102 and before the lights go out at 137.
    for (int i = 0; i < 110; ++i) day->update();
    const eng::Image frame = shoot("xmas_day_evaluation");

    const char* const lit[] = {"xmas/menu2/light_red", "xmas/menu2/light_green", "xmas/menu2/light_blue"};
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        // Right of the wallet's number, which stands over the centre light.
        expectSprite(at(frame, day->getLight(slot), 0.85f, FY), lit[slot], 0.85f, FY);
        expectSprite(at(frame, day->getMissionBox(slot)->getBadge(), 0.5f, 0.7f), "xmas/menu2/condition_done_yes");
    }
    expectSprite(at(frame, day->getPlayButton()), "xmas/menu2/xmas_start_btn");
}

// A goal's picture shows its symbol on its tile: the middle and the tile's corner differ.
TEST_F(XmasMenuDrawTest, TheDayPagesGoalsShowWhatEachAsks) {
    chooseDay1();
    day = new XmasMenu2(MenuItem::MENU_XMAS_DAY);
    day->getHolder()->Parent = holder();
    const char* const icons[] = {"xmas/menu2/condition_jump", "xmas/menu2/die_by_fire", "xmas/menu2/condition_meters"};
    for (int slot = 0; slot < 3; ++slot) day->setMissionInfo_(slot, icons[slot], "goal");
    for (int i = 0; i < 5; ++i) day->update();
    const eng::Image frame = shoot("xmas_day_goals");
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(icons[slot]);
        GUIControl* icon = day->getMissionBox(slot)->getIcon();
        expectSprite(at(frame, icon, 0.5f, 0.5f), icons[slot], 0.5f, 0.5f);
        expectSprite(at(frame, icon, 0.15f, 0.85f), icons[slot], 0.15f, 0.85f);
        const uint8_t* middle = spriteColour(icons[slot], 0.5f, 0.5f);
        const uint8_t* corner = spriteColour(icons[slot], 0.15f, 0.85f);
        // Measured in the atlas itself: a picture of one flat colour would pass both comparisons
        // above without showing a symbol.
        EXPECT_GT(std::abs(middle[0] - corner[0]) + std::abs(middle[1] - corner[1]) + std::abs(middle[2] - corner[2]), 60);
    }
}

} // namespace
