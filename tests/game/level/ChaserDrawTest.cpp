#include <gtest/gtest.h>

#include "game/level/Obstacle_pelinora_canoo.h"
#include "game/level/Obstacle_pelinora_run.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/View.h"
#include "tests/game/level/ChaserTestSupport.h"

namespace {

using OT = OBSTACLES_TYPES;
using Canoo = Obstacle_pelinora_canoo;
using Runner = Obstacle_pelinora_run;

const int kWidth = 768, kHeight = 1024;

struct Rgb {
    int r, g, b;
};

// The generated summer chaser atlas: one shade per frame, darker by 24 for each step of frame mod 4.
Rgb frameShade(int frame) {
    const int step = (frame % 4) * 24;
    auto darker = [step](int c) { return c > step ? c - step : 0; };
    return {darker(70), darker(170), darker(70)};
}

// The chaser drawn headless on a tall screen, the camera held by the test.
class ChaserDrawTest : public ChaserTest {
protected:
    void beforeSheets() override {
        ASSERT_TRUE(startGL(kWidth, kHeight));
        delete Globals::I(); // the screen's size is read once
        Globals::I();
    }
    // Puts a world point at a screen point.
    static void look(const eng::Point& world, const eng::Point& screen) {
        eng::Node* node = World::I()->getTranslationNode();
        node->setPosition(node->getPosition() + (screen - World::I()->convertWorldposToScreenPos(world)));
    }
    void draw() { runFrames(1); }
    // The colour at a screen point, y up.
    Rgb at(const eng::Image& frame, float x, float y) const {
        const uint8_t* p = frame.pixel(static_cast<int>(x), kHeight - 1 - static_cast<int>(y));
        return {p[0], p[1], p[2]};
    }
    // The sprite's frame is the shade inside its lower corners, with nothing drawn just beside them;
    // `bottom` is the screen y of its lower edge, `w` its width.
    void expectFrame(int frame, float centreX, float bottom, float w, const char* when) {
        draw();
        const eng::Image image = gl.readFrame();
        const Rgb want = frameShade(frame);
        for (float side : {-1.f, 1.f}) {
            const Rgb in = at(image, centreX + side * (w * 0.5f - 6.f), bottom + 6.f);
            EXPECT_NEAR(in.r, want.r, 4) << when << " side " << side;
            EXPECT_NEAR(in.g, want.g, 4) << when << " side " << side;
            EXPECT_NEAR(in.b, want.b, 4) << when << " side " << side;
            const Rgb out = at(image, centreX + side * (w * 0.5f + 6.f), bottom + 6.f);
            EXPECT_LT(out.g, 40) << when << " side " << side;
        }
        const Rgb below = at(image, centreX, bottom - 6.f);
        EXPECT_LT(below.g, 40) << when;
    }
    static float widthOf(int frame) { return TextureSheet_pelinora::I()->getRect(frame).size.width; }
    static float heightOf(int frame) { return TextureSheet_pelinora::I()->getRect(frame).size.height; }
};

TEST_F(ChaserDrawTest, TheCanoeRowsInAndRaisesHerNet) {
    const eng::Point fishAt(400, 3000);
    fish->stand(fishAt);
    Canoo* c = create<Canoo>(OT::OBSTACLES_PELINORA_CANOO);
    ASSERT_NE(c, nullptr);
    const eng::Point screenAt(kWidth / 2.f, 100.f);
    look(fishAt + eng::Point(0, -16 * tile()), screenAt);
    step();
    // Rowing starts on its first frame, where she was made: her anchor is her bottom centre.
    expectFrame(0, screenAt.x, screenAt.y, widthOf(0), "rowing");

    step(92 + 16);
    look(fishAt + eng::Point(0, -8 * tile()), screenAt);
    step();
    for (int i = 0; i < 400 && c->getAttackPhase() != Canoo::NET_RAISED; ++i) step();
    step(30); // the net is up and held on the aim's last frame
    ASSERT_EQ(c->getAttackPhase(), Canoo::NET_RAISED);
    expectFrame(5, screenAt.x, screenAt.y, widthOf(5), "net raised");
}

TEST_F(ChaserDrawTest, TheRunnerFallsAheadOfTheFish) {
    const eng::Point fishAt(300, 3000);
    fish->stand(fishAt);
    Runner* r = create<Runner>(OT::OBSTACLES_PELINORA_RUN_1, eng::Point(380, 0));
    ASSERT_NE(r, nullptr);
    step(50);
    r->request_goDie();
    step(21); // she fell on the first, and lies on the fall's last frame
    ASSERT_EQ(r->getState(), Runner::FALLEN);
    // Her anchor is her top centre, six tiles ahead of the fish.
    const eng::Point screenAt(kWidth / 2.f, 700.f);
    look(eng::Point(380, fishAt.y + 6 * tile()), screenAt);
    expectFrame(18, screenAt.x, screenAt.y - heightOf(18), widthOf(18), "fallen");
}

} // namespace
