/*
 * Spawns the tutorial's prompts through the entity controller and checks how long they live, how
 * they move or blink, what they show and which cue they start. Time is counted in updates that the
 * tests make by hand, reading the GUI controls in between. The prompt's holder is found as the
 * newest child of the GUI root, so it is read right after the spawn. Controls belong to their
 * prompt and go with it, so pointers to them are read only while the prompt is alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Globals.h"
#include "game/core/SessionController.h"
#include "game/menus/EntityTutorialAgain.h"
#include "game/menus/EntityTutorialArrow.h"
#include "game/menus/EntityTutorialUseStarsInShop.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "tests/game/menus/TutorialPromptFixture.h"

namespace {

using ET = ENTITY_TYPES;

class TutorialPromptsTest : public TutorialPromptFixture {
protected:
    void SetUp() override {
        TutorialPromptFixture::SetUp();
        w = Globals::I()->getScreenWidth();
        h = Globals::I()->getScreenHeight();
        fit = FitToScreenController::I()->getScaleToFitBestFit();
    }
    // Turns shares of the screen into GUI units, so the tables below hold for whatever screen size
    // the fixture sets.
    Vector2 screen(float fx, float fy) const { return Vector2(fx * w, fy * h); }
    static Vector2 spriteSize(const std::string& name) { return GUISkin::Skin()->SizeFromRect(name); }

    float w = 0, h = 0, fit = 1;
};

TEST_F(TutorialPromptsTest, EachPromptIsRemovedInItsUpdate) {
    struct Case {
        ET::types type;
        int gone;
    };
    // The numbers count the removing update too. The arrow's 55 are 54 updates alive and the one
    // that removes it; the 83 of the blinking text are its runs of 18, 14, 18, 14 and 18, which
    // make 82, and one more.
    const Case cases[] = {{ET::ET_TUTORIAL_SWIPE_TO_JUMP, 184}, {ET::ET_TUTORIAL_SWIPE_TO_DIVE, 184},
                          {ET::ET_TUTORIAL_TILT, 184},          {ET::ET_TUTORIAL_YOU_ARE_READY, 184},
                          {ET::ET_TUTORIAL_ARROW_JUMP, 55},     {ET::ET_TUTORIAL_ARROW_DIVE, 55},
                          {ET::ET_TUTORIAL_AGAIN, 83}};
    for (const Case& c : cases) {
        EXPECT_EQ(updatesUntilGone(spawn(c.type)), c.gone) << c.type;
        // Back to the root's own controls, so the holder went with the entity. It also lets the
        // next case find its own holder.
        EXPECT_EQ(guiRoot()->Children.Count(), kHostControls) << c.type;
    }
}

TEST_F(TutorialPromptsTest, TheHintStaysUntilToldThenGoesOneUpdateLater) {
    auto* hint = static_cast<EntityTutorialUseStarsInShop*>(spawn(ET::ET_TUTORIAL_USE_STARS_IN_SHOP));
    // Well past the 184 updates of the longest timed prompt, so a hint with such a timer would be
    // gone by now.
    for (int i = 0; i < 500; ++i) update();
    ASSERT_TRUE(alive(hint));
    EXPECT_EQ(hint->getPromptState(), 1);
    hint->ntf_done();
    EXPECT_EQ(updatesUntilGone(hint), 1);
    EXPECT_EQ(guiRoot()->Children.Count(), kHostControls);
}

// A jump arrow rises from 0.3 H to 0.8 H; a dive arrow, drawn upside down, falls from 0.8 H to 0.3 H.
TEST_F(TutorialPromptsTest, TheArrowWaitsBelowTheScreenThenSweepsOnce) {
    // The heights are shares of the screen, with y growing upwards. A flip of -1 mirrors the arrow
    // vertically.
    struct Case {
        ET::types type;
        float from, to, flip;
    };
    for (const Case& c : {Case{ET::ET_TUTORIAL_ARROW_JUMP, 0.3f, 0.8f, 1.f},
                          Case{ET::ET_TUTORIAL_ARROW_DIVE, 0.8f, 0.3f, -1.f}}) {
        SCOPED_TRACE(c.type);
        auto* prompt = static_cast<EntityTutorialArrow*>(spawn(c.type));
        // With the holder at the origin, the arrow's own position can be read as a place on the
        // screen.
        EXPECT_EQ(holder()->Position.Get(), Vector2(0, 0));
        GUIControl* arrow = holder()->Children.Get(0);
        EXPECT_EQ(arrow->Transform.Get(), Matrix3x3::CreateScale(1.f, c.flip));
        EXPECT_EQ(arrow->Size.Get(), spriteSize("tutorial/arrow") * Vector2(fit));
        const Vector2 below = screen(0.5f, -1.f);
        EXPECT_EQ(arrow->Position.Get(), below);
        update();
        EXPECT_EQ(arrow->Position.Get(), below);

        std::vector<float> heights;
        // The first update was made above and left the arrow waiting. These are 53 more, of which
        // 52 move it, so one leaves it in place; comparing with the position before keeps that one
        // out of the list.
        for (int n = 2; n <= 54; ++n) {
            const Vector2 before = arrow->Position.Get();
            update();
            if (arrow->Position.Get() != before) heights.push_back(arrow->Position.Get().y);
            EXPECT_EQ(arrow->Position.Get().x, 0.5f * w);
        }
        // Stops here on a wrong count, since front() and back() need a list that is not empty.
        ASSERT_EQ(heights.size(), 52u);
        EXPECT_EQ(prompt->getPromptState(), 2);
        // The 52 heights span 51 steps over half the screen, about 0.0098 H a step on average, so
        // the tolerance is roughly one step.
        EXPECT_NEAR(heights.front(), c.from * h, 0.01f * h);
        EXPECT_NEAR(heights.back(), c.to * h, 0.01f * h);
        // The product is positive when a step goes the way of the sweep: a falling dive arrow has
        // a negative step and a negative span of -0.5. A pause or a step back fails.
        for (size_t i = 1; i < heights.size(); ++i) EXPECT_GT((heights[i] - heights[i - 1]) * (c.to - c.from), 0) << i;
        update();
        EXPECT_FALSE(alive(prompt));
    }
}

// Counting the constructor's turn-on as shown.
TEST_F(TutorialPromptsTest, TryAgainBlinksThreeTimesAndEndsHidden) {
    const Matrix3x3 shown = Matrix3x3::CreateScale(1, 1), hidden = Matrix3x3::CreateScale(0, 0);
    std::vector<int> runs;
    bool visible = true, onlyTheTwoScales = true;
    int run = 0;
    ::testing::internal::CaptureStdout();
    // Spawned once the capture runs, because the constructor's turn-on is one of the three counted
    // below.
    Entity* prompt = spawn(ET::ET_TUTORIAL_AGAIN);
    GUIControl* label = holder()->Children.Get(0);
    const bool shownAtFirst = label->Transform.Get() == shown;
    // Read after each update; the last one removes it, hidden.
    for (update(); alive(prompt) && runs.size() < 10; update()) {
        // The loop has just checked that the prompt is alive, so the label still exists here.
        const Matrix3x3 t = label->Transform.Get();
        onlyTheTwoScales = onlyTheTwoScales && (t == shown || t == hidden);
        if ((t == shown) != visible) {
            // The run that just ended is stored at the change, and the update that brought the
            // change counts toward the new run.
            runs.push_back(run);
            visible = !visible;
            run = 0;
        }
        ++run;
    }
    // The last run ends with the removal and not with a change of scale, so the loop has not
    // stored it.
    runs.push_back(run);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(shownAtFirst);
    EXPECT_TRUE(onlyTheTwoScales);
    EXPECT_EQ(runs, (std::vector<int>{18, 14, 18, 14, 18}));
    // The label is gone by now, so the last line printed has to show that the prompt ended hidden.
    EXPECT_EQ(out.substr(out.rfind(" turn")), " turn off \n");
    size_t ons = 0, offs = 0;
    for (size_t at = out.find(" turn on "); at != std::string::npos; at = out.find(" turn on ", at + 1)) ++ons;
    for (size_t at = out.find(" turn off "); at != std::string::npos; at = out.find(" turn off ", at + 1)) ++offs;
    EXPECT_EQ(ons, 3u);
    EXPECT_EQ(offs, 3u);
}

TEST_F(TutorialPromptsTest, EachPromptsPlacementPicturesAndText) {
    // The position is a share of the screen under the holder. When sized is set, the sprite's size
    // is multiplied by the best fit, otherwise it is used as it is; the scale is applied apart
    // from that, as the transform.
    struct Picture {
        const char* sprite;
        Vector2 at;
        bool sized;
        Vector2 scale;
    };
    // Pictures are listed in the order of the holder's children, with the label after them. "TRY
    // AGAIN" has no picture, so its label is child 0, and with the holder at the origin the label
    // itself carries the centre position.
    struct Case {
        ET::types type;
        Vector2 holder;
        std::vector<Picture> pictures;
        std::string text;
        Vector2 box, labelAt;
    };
    const Vector2 one(1, 1);
    const Case cases[] = {
        {ET::ET_TUTORIAL_SWIPE_TO_JUMP, {0.5f, 0.7f}, {{"tutorial/arrow", {0, 0.07f}, true, one}}, "SWIPE TO JUMP",
         {0.9f, 0.04f}, {0, -0.08f}},
        {ET::ET_TUTORIAL_SWIPE_TO_DIVE, {0.5f, 0.7f}, {{"tutorial/arrow", {0, 0.07f}, true, {1, -1}}},
         "SWIPE TO DIVE", {0.9f, 0.04f}, {0, -0.08f}},
        {ET::ET_TUTORIAL_YOU_ARE_READY, {0.5f, 0.7f},
         {{"tutorial/score_glow", {0, 0.07f}, true, {2, 2}}, {"tutorial/thumbs_up", {0, 0.07f}, true, one}},
         "YOU ARE READY \nGO FIND FREEDOM!", {0.9f, 0.08f}, {0, -0.18f}},
        {ET::ET_TUTORIAL_AGAIN, {0, 0}, {}, "TRY AGAIN", {0.9f, 0.04f}, {0.5f, 0.5f}},
        {ET::ET_TUTORIAL_USE_STARS_IN_SHOP, {0.5f, 0.5f},
         {{"tutorial/score_glow", {0, 0.05f}, false, {2, 2}}, {"info panels/star", {0, 0.05f}, false, one}},
         "COLLECT STARS TO \nSPEND IN THE SHOP!", {0.9f, 0.08f}, {0, -0.125f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        spawn(c.type);
        GUIControl* top = holder();
        EXPECT_EQ(top->Position.Get(), screen(c.holder.x, c.holder.y));
        ASSERT_EQ(top->Children.Count(), static_cast<int>(c.pictures.size()) + 1);
        for (size_t i = 0; i < c.pictures.size(); ++i) {
            const Picture& p = c.pictures[i];
            SCOPED_TRACE(p.sprite);
            GUIControl* picture = top->Children.Get(static_cast<int>(i));
            EXPECT_EQ(picture->TextureBox.Get(), GUISkin::Skin()->Rect(p.sprite));
            EXPECT_EQ(picture->Size.Get(), spriteSize(p.sprite) * Vector2(p.sized ? fit : 1.f));
            EXPECT_EQ(picture->Pivot.Get(), Vector2(0.5f, 0.5f));
            EXPECT_EQ(picture->Position.Get(), screen(p.at.x, p.at.y));
            EXPECT_EQ(picture->Transform.Get(), Matrix3x3::CreateScale(p.scale.x, p.scale.y));
        }
        GUIControl* label = top->Children.Get(static_cast<int>(c.pictures.size()));
        EXPECT_EQ(textsUnder(label), std::vector<std::string>{c.text});
        EXPECT_EQ(label->Position.Get(), screen(c.labelAt.x, c.labelAt.y));
        EXPECT_EQ(label->Children.Get(0)->Size.Get(), screen(c.box.x, c.box.y));
        EXPECT_EQ(label->Children.Get(0)->Pivot.Get(), Vector2(0.5f, 0.5f));
        // Removed before the next row, so that the newest control on the root is again that row's
        // holder.
        EntityController::I()->request_destroyAll();
        EXPECT_EQ(guiRoot()->Children.Count(), kHostControls);
    }
    EXPECT_FALSE(log.contains("WARNING"));
}

TEST_F(TutorialPromptsTest, TheTiltPictureIsSixTenthsOfTheScreenWideWhateverItsSpriteSize) {
    spawn(ET::ET_TUTORIAL_TILT);
    EXPECT_EQ(holder()->Position.Get(), screen(0.5f, 0.75f));
    GUIControl* picture = holder()->Children.Get(0);
    const Vector2 own = spriteSize("tutorial/device_tilt");
    EXPECT_GT(std::abs(own.x * fit - 0.6f * w), 1.f); // sizing it by the fit would not give the width
    EXPECT_FLOAT_EQ(picture->Size.Get().x, 0.6f * w);
    // The height follows the sprite's own proportions: a sprite twice as wide as high would be 0.6
    // W by 0.3 W.
    EXPECT_FLOAT_EQ(picture->Size.Get().y, 0.6f * w * own.y / own.x);
    EXPECT_EQ(picture->Position.Get(), screen(0, 0.07f));
    GUIControl* label = holder()->Children.Get(1);
    EXPECT_EQ(textsUnder(label), std::vector<std::string>{"TILT TO \nPICK UP STARS"});
    EXPECT_EQ(label->Position.Get(), screen(0, -0.08f));
    EXPECT_EQ(label->Children.Get(0)->Size.Get(), screen(0.9f, 0.08f));
}

// Cues by the tutorial's own rows: the tilt plays nothing; the closing prompt's cue serves the last three.
TEST_F(TutorialPromptsTest, EachPromptPlaysItsCueOnlyInTheTutorial) {
    struct Case {
        ET::types type;
        std::vector<SOUND_ID> cue;
    };
    const Case cases[] = {{ET::ET_TUTORIAL_SWIPE_TO_JUMP, {57}}, {ET::ET_TUTORIAL_SWIPE_TO_DIVE, {46}},
                          {ET::ET_TUTORIAL_ARROW_JUMP, {39}},    {ET::ET_TUTORIAL_ARROW_DIVE, {29}},
                          {ET::ET_TUTORIAL_TILT, {}},            {ET::ET_TUTORIAL_YOU_ARE_READY, {77}},
                          {ET::ET_TUTORIAL_AGAIN, {77}},         {ET::ET_TUTORIAL_USE_STARS_IN_SHOP, {77}}};
    ASSERT_TRUE(SessionController::I()->getTutorialActive());
    for (const Case& c : cases) {
        // Cues of earlier rows stay in the list, so the row's own are those past this count. For
        // the tilt the rest is empty.
        const size_t before = cues->firstSounds().size();
        spawn(c.type);
        const std::vector<SOUND_ID> all = cues->firstSounds();
        EXPECT_EQ(std::vector<SOUND_ID>(all.begin() + static_cast<long>(before), all.end()), c.cue) << c.type;
    }
    const size_t inTutorial = cues->firstSounds().size();
    SessionController::I()->setTutorialActive(false);
    // The same prompts once more outside the tutorial; an unchanged count means that none of them
    // started a cue.
    for (const Case& c : cases) spawn(c.type);
    EXPECT_EQ(cues->firstSounds().size(), inTutorial);
}

} // namespace
