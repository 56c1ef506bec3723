/*
 * Checks the star pickup from the river to the star counter. A star waits IN_RIVER, becomes
 * PICKED_UP in the frame of its contact with the fish or the magnet, and in the next frame turns
 * FLYING: it gives up its circle, hides its river sprite, reports itself and sends a second sprite
 * across the screen. The stars are counted on arrival, so the amount depends on the superstar and
 * the number of orange stars at that moment. The tests use frame() for game steps and runFrames()
 * for the sprites' animations, and the controller removes a finished star at its next update.
 */
#include "game/level/Obstacle_star.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/core/SessionController.h"
#include "game/level/EnvironmentCtrl.h"
#include "game/level/ObstaclesSpawnController.h"
#include "game/level/OrangeStarController.h"
#include "game/level/ParticleController2.h"
#include "game/level/TileMapBookKeeping.h"
#include "game/level/TileMapController.h"
#include "game/run/ComboController.h"
#include "game/run/Stars.h"
#include "game/run/StarsPanel.h"
#include "runtime/engine/SpriteBatch.h"
#include "tests/game/level/PickupTestSupport.h"

namespace {

using SC = TOVIK_SPECIAL_CASES;

bool sameColour(const eng::Colour3& c, int r, int g, int b) { return c.r == r && c.g == g && c.b == b; }

class StarTest : public PickupTest {
protected:
    Obstacle_star* star(OT::OBSTACLES_TYPE type = OT::OBSTACLES_STAR, eng::Point p = eng::Point(0, 0)) {
        return create<Obstacle_star>(type, p);
    }
    // The frames until the star leaves the given state.
    int framesIn(Obstacle_star* s, int state) {
        // Stops at 1000, so a star stuck in its state gives a wrong count instead of an endless
        // loop.
        int n = 0;
        while (s->getState() == state && n < 1000) {
            frame();
            ++n;
        }
        return n;
    }
    // Picks the star up by the fish's contact and lets it fly until it has been counted.
    void collect(Obstacle_star* s) {
        // The circle supplies the water layer, so the star must not be flying yet: its circle is
        // null from then on.
        placeFish(s->getPos(), s->getSphere()->getWaterType());
        while (s->getState() != Obstacle_star::FINISHED) frame();
    }
    // The texts on the in-game GUI besides the star counter's.
    std::vector<std::string> popups() {
        std::vector<std::string> texts = textsUnder(guiRoot());
        // Drops exact matches of the counter's text. The pop-ups begin with a plus sign and stay,
        // in the order in which the tree was walked.
        texts.erase(std::remove(texts.begin(), texts.end(), "9"), texts.end());
        return texts;
    }
};

TEST_F(StarTest, EachKindHasItsSheetLayerOffsetAnimationAndOrangeOverlay) {
    const struct {
        OT::OBSTACLES_TYPE type;
        Sheets::SPRITE_SHEETS sheet;
        Sphere::WATER_TYPE layer;
        // Shifts the circle's y while its anchor stays on the star: with the star at y 100, an air
        // star's circle is at 100 plus half a tile.
        float offsetTiles;
        ANIMATIONS::ANITYPE animation;
        bool orange;
    } rows[] = {
        {OT::OBSTACLES_STAR, Sheets::SHEET_SURFACE, Sphere::WT_SURFACE, 0.f, ANIMATIONS::ANI_STAR_SURFACE, false},
        {OT::OBSTACLES_STAR_UNDERWATER, Sheets::SHEET_UNDER, Sphere::WT_UNDER, -0.15f, ANIMATIONS::ANI_STAR_UNDER, false},
        {OT::OBSTACLES_STAR_AIR, Sheets::SHEET_ABOVE, Sphere::WT_ABOVE, 0.5f, ANIMATIONS::ANI_STAR_ABOVE, false},
        {OT::OBSTACLES_STAR_ORANGE, Sheets::SHEET_SURFACE, Sphere::WT_SURFACE, 0.f, ANIMATIONS::ANI_ORANGE_STAR_SURFACE,
         true},
        {OT::OBSTACLES_STAR_ORANGE_UNDERWATER, Sheets::SHEET_UNDER, Sphere::WT_UNDER, -0.15f,
         ANIMATIONS::ANI_ORANGE_STAR_UNDER, true},
        {OT::OBSTACLES_STAR_ORANGE_AIR, Sheets::SHEET_ABOVE, Sphere::WT_ABOVE, 0.5f, ANIMATIONS::ANI_ORANGE_STAR_ABOVE,
         true},
    };
    // Kept far from the stars at 100, which pile up over the rows without being picked up.
    placeFish(eng::Point(0, 3000), Sphere::WT_SURFACE);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        const size_t systems = ParticleController2::I()->getSystems().size();
        Obstacle_star* s = star(row.type, eng::Point(40, 100));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->debug_getName(), "Obstacle_star");
        EXPECT_EQ(s->getRiverSprite()->getParent(), Sheets::I()->getSheet(row.sheet));
        EXPECT_EQ(s->getRiverSprite()->getZOrder(), 4);
        EXPECT_EQ(s->getAnimation(), row.animation);
        EXPECT_EQ(s->getRiverSprite()->actionCount(), 1u);
        Sphere* sphere = s->getSphere();
        EXPECT_EQ(sphere->getWaterType(), row.layer);
        EXPECT_EQ(sphere->getOwnerObjectType(), row.type);
        EXPECT_FLOAT_EQ(sphere->getRadius(), 0.35f * tile());
        // Compared with the count from before the star was made, since the overlays of earlier
        // orange stars are still there.
        EXPECT_EQ(ParticleController2::I()->getSystems().size(), systems + (row.orange ? 1u : 0u));
        frame();
        EXPECT_EQ(sphere->getAnchorPos(), eng::Point(40, 100));
        EXPECT_NEAR(sphere->getPos().y, 100 + row.offsetTiles * tile(), 1e-3f);
        // Orange stars answer 100 here too; the ten times their number that they pay is not part
        // of it.
        EXPECT_EQ(s->getPoints(), 100);
    }
}

TEST_F(StarTest, AnUnknownTypeWarnsAndLooksLikeANormalSurfaceStar) {
    // Made with new, outside the controller, so the test has to call onDestroy and delete by
    // itself at the end.
    Obstacle_star* s = new Obstacle_star(OT::OBSTACLES_ROCK);
    EXPECT_TRUE(log.contains("Obstacle_starObstacle_star type was not recognized"));
    EXPECT_EQ(s->getRiverSprite()->getParent(), Sheets::I()->getSheet(Sheets::SHEET_SURFACE));
    EXPECT_EQ(s->getSphere()->getWaterType(), Sphere::WT_SURFACE);
    EXPECT_EQ(s->getAnimation(), ANIMATIONS::ANI_STAR_SURFACE);
    // Not orange: no overlay, and the superstar leaves its colour alone.
    EXPECT_TRUE(ParticleController2::I()->getSystems().empty());
    tovik->run(SC::SC_SUPERSTAR);
    s->update_beforeCollision();
    EXPECT_TRUE(sameColour(s->getRiverSprite()->getColor(), 255, 255, 255));
    s->onDestroy();
    delete s;
}

TEST_F(StarTest, AFishContactSendsTheStarOnA29FrameFlightToTheCounterAndItGoesAfterCounting) {
    Obstacle_star* s = star(OT::OBSTACLES_STAR, eng::Point(30, 200));
    placeFish(eng::Point(30, 200), Sphere::WT_SURFACE);
    // The contact is found in this frame but acted on in the next: until then the circle stays and
    // nothing is reported.
    frame();
    ASSERT_EQ(s->getState(), Obstacle_star::PICKED_UP);
    EXPECT_NE(s->getSphere(), nullptr); // until the next update
    EXPECT_EQ(reported("ntf_star_normal_collected"), 0);

    // The scale that the flying sprite must have when it lands; set before the flight starts.
    World::I()->setScaleZero(0.75f);
    frame();
    ASSERT_EQ(s->getState(), Obstacle_star::FLYING);
    EXPECT_EQ(s->getSphere(), nullptr);
    // The river sprite is hidden and stopped but not deleted; it leaves its sheet when the star is
    // destroyed.
    EXPECT_EQ(s->getRiverSprite()->getOpacity(), 0);
    EXPECT_EQ(s->getRiverSprite()->actionCount(), 0u);
    eng::Sprite* flight = s->getFlightSprite();
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->getParent(), Sheets::I()->getSheet(Sheets::SHEET_SCREENSPACE));
    EXPECT_EQ(flight->getZOrder(), 4);
    EXPECT_EQ(flight->actionCount(), 1u);
    // The flight runs in screen space, so the star's river position has to be converted before the
    // two can be compared.
    const eng::Point start = World::I()->convertWorldposToScreenPos(eng::Point(30, 200));
    EXPECT_EQ(flight->getPosition(), start);
    EXPECT_EQ(reports(), (std::vector<std::pair<std::string, int>>{{"ntf_star_normal_collected", 1}}));
    EXPECT_EQ(ComboController::I()->getCurStarInCurComboRow(), 1);

    // The angle goes from pi to 2 pi in steps of 0.11: 3.1416 / 0.11 = 28.56, so the 29th step is
    // the first one past the end.
    EXPECT_EQ(framesIn(s, Obstacle_star::FLYING), 29);
    const eng::Point target = StarsPanel::I()->getStarPos();
    // After 29 steps the angle is 0.048 past 2 pi and the eased share is about 0.9994, so the
    // sprite stops just short of the counter. The tolerance of 1 percent of the way covers that.
    EXPECT_NEAR(flight->getPosition().x, target.x, 0.01f * std::fabs(target.x - start.x) + 0.01f);
    EXPECT_NEAR(flight->getPosition().y, target.y, 0.01f * std::fabs(target.y - start.y) + 0.01f);
    EXPECT_FLOAT_EQ(flight->getScale(), 0.75f);
    // Landed but not yet counted: the stars come one frame later.
    EXPECT_EQ(Stars::I()->getStars(), 0);

    frame();
    EXPECT_EQ(s->getState(), Obstacle_star::FINISHED);
    EXPECT_EQ(flight->getOpacity(), 0);
    EXPECT_EQ(Stars::I()->getStars(), 2);
    EXPECT_EQ(obstacles()->getNumberOfObstacles(), 1);
    obstacles()->update();
    EXPECT_EQ(obstacles()->getNumberOfObstacles(), 0);
    EXPECT_TRUE(Sheets::I()->getSheet(Sheets::SHEET_SCREENSPACE)->getChildren().empty());
    EXPECT_TRUE(Sheets::I()->getSheet(Sheets::SHEET_SURFACE)->getChildren().empty());
}

TEST_F(StarTest, TheFlightEasesFromTheRiverToTheCounter) {
    Obstacle_star* s = star(OT::OBSTACLES_STAR, eng::Point(30, 200));
    placeFish(eng::Point(30, 200), Sphere::WT_SURFACE);
    // The contact frame and the frame that starts the flight. The sprite is then still at its
    // start, with an angle of pi and a share of 0.
    frames(2);
    const eng::Point start = s->getFlightSprite()->getPosition();
    const eng::Point target = StarsPanel::I()->getStarPos();
    float angle = 3.14159265f;
    for (int i = 0; i < 29; ++i) {
        frame();
        angle += 0.11f;
        // At pi the share is 0, at 1.5 pi it is 0.5 and at 2 pi it is 1, with slow movement at
        // both ends.
        const float t = (std::cos(angle) + 1.f) * 0.5f;
        EXPECT_NEAR(s->getFlightSprite()->getPosition().y, start.y + (target.y - start.y) * t, 0.05f) << i;
    }
}

TEST_F(StarTest, ANormalStarCountsTwiceWhenTheSuperstarRunsAtItsArrivalWhateverRanAtPickup) {
    // The amount follows the second flag alone: a pickup under the superstar with an arrival after
    // its end pays 2, the reverse pays 4.
    const struct {
        bool atPickup;
        bool atArrival;
        int stars;
    } rows[] = {{false, false, 2}, {false, true, 4}, {true, false, 2}, {true, true, 4}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.atPickup) + std::to_string(row.atArrival));
        Stars::I()->reset();
        tovik->end(SC::SC_SUPERSTAR);
        if (row.atPickup) tovik->run(SC::SC_SUPERSTAR);
        Obstacle_star* s = star();
        placeFish(s->getPos(), Sphere::WT_SURFACE);
        // Two frames bring the star into flight. The superstar is switched after that, so the
        // pickup has already happened under the first flag.
        frames(2);
        tovik->end(SC::SC_SUPERSTAR);
        if (row.atArrival) tovik->run(SC::SC_SUPERSTAR);
        while (s->getState() != Obstacle_star::FINISHED) frame();
        EXPECT_EQ(Stars::I()->getStars(), row.stars);
        // Lets the controller remove the finished star before the next row makes one at the same
        // place.
        frame();
    }
}

TEST_F(StarTest, TheSuperstarTintsNormalStarsByKindAndWhitensThemWhenItEnds) {
    const struct {
        OT::OBSTACLES_TYPE type;
        // The orange rows expect plain white and so show that the superstar leaves those stars
        // alone while they are in the river.
        int r, g, b;
    } rows[] = {{OT::OBSTACLES_STAR, 25, 200, 25},
                {OT::OBSTACLES_STAR_UNDERWATER, 250, 250, 250},
                {OT::OBSTACLES_STAR_AIR, 0, 250, 0},
                {OT::OBSTACLES_STAR_ORANGE, 255, 255, 255},
                {OT::OBSTACLES_STAR_ORANGE_UNDERWATER, 255, 255, 255},
                {OT::OBSTACLES_STAR_ORANGE_AIR, 255, 255, 255}};
    placeFish(eng::Point(0, 3000), Sphere::WT_SURFACE);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        Obstacle_star* s = star(row.type, eng::Point(0, 100));
        frame();
        EXPECT_TRUE(sameColour(s->getRiverSprite()->getColor(), 255, 255, 255));
        tovik->run(SC::SC_SUPERSTAR);
        // One frame is enough for the change in either direction, as the colour follows the
        // superstar's state and is not fixed when the star is made.
        frame();
        EXPECT_TRUE(sameColour(s->getRiverSprite()->getColor(), row.r, row.g, row.b));
        tovik->end(SC::SC_SUPERSTAR);
        frame();
        EXPECT_TRUE(sameColour(s->getRiverSprite()->getColor(), 255, 255, 255));
    }
}

TEST_F(StarTest, AStarPickedUpUnderTheSuperstarFliesPureGreenAndWhiteAgainWhenItEnds) {
    for (OT::OBSTACLES_TYPE type : {OT::OBSTACLES_STAR_ORANGE, OT::OBSTACLES_STAR_AIR}) {
        SCOPED_TRACE(type);
        tovik->run(SC::SC_SUPERSTAR);
        Obstacle_star* s = star(type, eng::Point(0, 100));
        frame();
        // Uses the circle's own position, as an air star's circle lies half a tile off the star.
        placeFish(s->getSphere()->getPos(), s->getSphere()->getWaterType());
        frames(2);
        ASSERT_EQ(s->getState(), Obstacle_star::FLYING);
        // Both kinds fly in 0, 255, 0: the orange star, which had no tint in the river, and the
        // air star, which had 0, 250, 0 there.
        EXPECT_TRUE(sameColour(s->getFlightSprite()->getColor(), 0, 255, 0));
        if (type == OT::OBSTACLES_STAR_ORANGE) {
            EXPECT_TRUE(sameColour(s->getRiverSprite()->getColor(), 255, 255, 255));
        }
        tovik->end(SC::SC_SUPERSTAR);
        frame();
        EXPECT_TRUE(sameColour(s->getFlightSprite()->getColor(), 255, 255, 255));
        placeFish(eng::Point(0, 3000), Sphere::WT_SURFACE);
    }
}

TEST_F(StarTest, OrangeStarsAreWorthTenTimesTheirNumberAndPayByTheCountAtArrival) {
    Obstacle_star* first = star(OT::OBSTACLES_STAR_ORANGE, eng::Point(0, 100));
    Obstacle_star* second = star(OT::OBSTACLES_STAR_ORANGE, eng::Point(0, 400));
    placeFish(eng::Point(0, 100), Sphere::WT_SURFACE);
    frames(2);
    ASSERT_EQ(first->getState(), Obstacle_star::FLYING);
    // The pickup reports ten times the orange stars taken so far, this one included: 10 for the
    // first, 20 for the second, 30 for the third.
    EXPECT_EQ(reports(), (std::vector<std::pair<std::string, int>>{{"ntf_star_orange_collected", 0},
                                                                {"ntf_star_normal_collected", 10}}));
    EXPECT_EQ(popups(), std::vector<std::string>{"+10"});
    bool orangeSound = false;
    for (const auto& sound : takeSounds())
        orangeSound |= sound.first == "collect_orange_star.OGG" && sound.second == 1.f;
    EXPECT_TRUE(orangeSound);
    // Its overlay went at the pickup; the collect burst is left to the controller.
    EXPECT_EQ(ParticleController2::I()->getSystems().size(), 3u);

    placeFish(eng::Point(0, 400), Sphere::WT_SURFACE);
    frames(2);
    ASSERT_EQ(second->getState(), Obstacle_star::FLYING);
    EXPECT_EQ(reports().back(), (std::pair<std::string, int>{"ntf_star_normal_collected", 20}));
    EXPECT_EQ(popups(), (std::vector<std::string>{"+10", "+20"}));
    EXPECT_EQ(OrangeStarController::I()->getTotalOrangeStars(), 2);

    // Both arrive after the second pickup: each pays 10 x 2, doubled by the run's count.
    while (first->getState() != Obstacle_star::FINISHED) frame();
    // The first star reported 10 at its pickup but is paid for two orange stars: 10 x 2 x 2 = 40.
    EXPECT_EQ(Stars::I()->getStars(), 40);
    while (second->getState() != Obstacle_star::FINISHED) frame();
    EXPECT_EQ(Stars::I()->getStars(), 80);

    Obstacle_star* third = star(OT::OBSTACLES_STAR_ORANGE_AIR, eng::Point(0, 900));
    collect(third);
    EXPECT_EQ(reports().back(), (std::pair<std::string, int>{"ntf_star_normal_collected", 30}));
    // The third star pays 10 x 3 x 2 = 60; the two earlier payments stay as they were.
    EXPECT_EQ(Stars::I()->getStars(), 80 + 60);
    EXPECT_EQ(reported("ntf_star_orange_collected"), 3);
}

TEST_F(StarTest, TheMagnetTakesNearStarsPullsThoseInReachAndLeavesFarOnes) {
    tovik->run(SC::SC_MAGNET);
    // The fish's circle is elsewhere: only the magnet can take a star.
    tovik->stand(eng::Point(0, 0));
    // The magnet works from where tovik stands, so moving the circle 5000 away rules out a pickup
    // by contact.
    fish->setPos(eng::Point(5000, 0));
    // Three distances for three outcomes: half a tile is caught at once, 4 tiles lie within the
    // reach of 8, and 9 tiles lie outside it.
    Obstacle_star* near = star(OT::OBSTACLES_STAR, eng::Point(0.5f * tile(), 0));
    Obstacle_star* inReach = star(OT::OBSTACLES_STAR, eng::Point(0, 4 * tile()));
    Obstacle_star* far = star(OT::OBSTACLES_STAR, eng::Point(9 * tile(), 0));
    frame();
    EXPECT_EQ(near->getState(), Obstacle_star::PICKED_UP);
    EXPECT_EQ(far->getState(), Obstacle_star::IN_RIVER);
    EXPECT_EQ(far->getPos(), eng::Point(9 * tile(), 0));
    // (8 - 4) tiles times 0.00128 tile a tile.
    EXPECT_NEAR(inReach->getPos().y, 4 * tile() - 4 * tile() * 0.00128f * tile(), 1e-3f);
    EXPECT_FLOAT_EQ(inReach->getPos().x, 0.f);
    // A star about to be caught moves no further than onto the fish.
    for (int i = 0; i < 400 && inReach->getState() == Obstacle_star::IN_RIVER; ++i) frame();
    EXPECT_EQ(inReach->getState(), Obstacle_star::PICKED_UP);

    tovik->end(SC::SC_MAGNET);
    // Placed where the magnet caught the near star, so it is the magnet's end that makes this one
    // stay.
    Obstacle_star* still = star(OT::OBSTACLES_STAR, eng::Point(0.5f * tile(), 0));
    frames(3);
    EXPECT_EQ(still->getState(), Obstacle_star::IN_RIVER);
    EXPECT_EQ(still->getPos(), eng::Point(0.5f * tile(), 0));
}

TEST_F(StarTest, AContactWithAnyCircleButTheFishsLeavesTheStarInTheRiver) {
    fish->setOwnerObjectType(OT::OBSTACLES_PIRANHIA);
    Obstacle_star* s = star(OT::OBSTACLES_STAR, eng::Point(0, 0));
    frames(3);
    // The contact itself is found; it is the type of the other circle that makes the star ignore
    // it.
    EXPECT_TRUE(s->getSphere()->getCollision());
    EXPECT_EQ(s->getState(), Obstacle_star::IN_RIVER);
    EXPECT_TRUE(reports().empty());
}

TEST_F(StarTest, AnUntouchedStarGoesOnlyOnceBelowTheView) {
    placeFish(eng::Point(0, 3000), Sphere::WT_SURFACE);
    // One unit on either side of the limit: at +1 the star stays for two frames, at -1 it is gone
    // after one.
    Obstacle_star* low = star(OT::OBSTACLES_STAR_ORANGE, eng::Point(0, kBelowView + 1));
    frames(2);
    ASSERT_EQ(obstacles()->getNumberOfObstacles(), 1);
    low->setPos(eng::Point(0, kBelowView - 1));
    frame();
    EXPECT_EQ(obstacles()->getNumberOfObstacles(), 0);
    EXPECT_TRUE(Sheets::I()->getSheet(Sheets::SHEET_SURFACE)->getChildren().empty());
    // Its overlay was let go, so the particle controller may delete it.
    ParticleController2::I()->update();
    // An overlay that the star still held on to would remain in this list.
    EXPECT_TRUE(ParticleController2::I()->getSystems().empty());
    EXPECT_TRUE(reports().empty());
}

TEST_F(StarTest, PausingStopsBothSpritesAndResumingRestartsThem) {
    Obstacle_star* s = star(OT::OBSTACLES_STAR, eng::Point(0, 0));
    frames(2);
    ASSERT_NE(s->getFlightSprite(), nullptr);
    runFrames(1);
    const eng::Rect shown = s->getFlightSprite()->getTextureRect();
    obstacles()->pause_animations();
    runFrames(30);
    EXPECT_EQ(s->getFlightSprite()->getTextureRect(), shown);
    obstacles()->resume_animations();
    bool moved = false;
    // Looks after each frame instead of once at the end, because a looping animation may be back
    // at the same picture by then.
    for (int i = 0; i < 30 && !moved; ++i) {
        runFrames(1);
        moved = !(s->getFlightSprite()->getTextureRect() == shown);
    }
    EXPECT_TRUE(moved);
}

TEST_F(StarTest, ANewRunCountsOrangeStarsFromNoneAgain) {
    collect(star(OT::OBSTACLES_STAR_ORANGE));
    ASSERT_EQ(OrangeStarController::I()->getTotalOrangeStars(), 1);
    SessionController::I()->goBackToTheBeginning();
    EXPECT_EQ(OrangeStarController::I()->getTotalOrangeStars(), 0);
    collect(star(OT::OBSTACLES_STAR_ORANGE));
    // 10 and not 20: the orange star of the run before no longer counts.
    EXPECT_EQ(reports().back(), (std::pair<std::string, int>{"ntf_star_normal_collected", 10}));
    delete ObstaclesSpawnController::existing();
    delete TileMapController::existing();
    delete TileMapBookKeeping::existing();
    delete EnvironmentCtrl::existing();
}

} // namespace
