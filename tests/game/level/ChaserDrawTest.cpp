#include <gtest/gtest.h>

#include <cstring>

#include "game/level/Obstacle_pelinora_canoo.h"
#include "game/level/Obstacle_pelinora_run.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Image.h"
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
    // The frame's picture from the generated atlas shows over the frame, where it is flat (a texel that its
    // neighbours share, so filtering keeps it), with nothing drawn just beside the frame's lower corners;
    // `bottom` is the screen y of its lower edge, `w` its width.
    void expectFrame(int frame, float centreX, float bottom, float w, const char* when) {
        draw();
        const eng::Image image = gl.readFrame();
        eng::Image atlas;
        const bool hd = Globals::I()->isHd();
        ASSERT_TRUE(atlas.loadPng(eng::Files::get()->readAll(
            TextureSheet_pelinora::getAtlasBaseName(TOVIKTYPE::TOVIK, SEASONS::SUMMER) + (hd ? "_HD.png" : ".png"))));
        const eng::Rect r = TextureSheet_pelinora::I()->getRect(frame);
        const float toScreen = w / r.size.width;
        int compared = 0;
        for (float fy = 0.05f; fy < 0.96f; fy += 0.05f)
            for (float fx = 0.05f; fx < 0.96f; fx += 0.05f) {
                const int tx = static_cast<int>(r.origin.x + fx * r.size.width);
                const int ty = static_cast<int>(r.origin.y + (1.f - fy) * r.size.height);
                if (!flat(atlas, tx, ty)) continue;
                const uint8_t* want = atlas.pixel(tx, ty);
                const Rgb got = at(image, centreX + (fx - 0.5f) * w, bottom + fy * r.size.height * toScreen);
                EXPECT_NEAR(got.r, want[0], 6) << when << " at " << fx << "," << fy;
                EXPECT_NEAR(got.g, want[1], 6) << when << " at " << fx << "," << fy;
                EXPECT_NEAR(got.b, want[2], 6) << when << " at " << fx << "," << fy;
                ++compared;
            }
        EXPECT_GE(compared, 3) << when;
        for (float side : {-1.f, 1.f}) {
            const Rgb out = at(image, centreX + side * (w * 0.5f + 6.f), bottom + 6.f);
            EXPECT_LT(out.g, 40) << when << " side " << side;
        }
        const Rgb below = at(image, centreX, bottom - 6.f);
        EXPECT_LT(below.g, 40) << when;
    }
    // Opaque, and the same as the texels around it.
    static bool flat(const eng::Image& atlas, int x, int y) {
        const uint8_t* p = atlas.pixel(x, y);
        if (p[3] != 255) return false;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (std::memcmp(atlas.pixel(x + dx, y + dy), p, 4) != 0) return false;
        return true;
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
