/*
 * Checks the eased moves of menu controls, their ownership by the controller, the dark overlay and
 * the default page type. createAnimation lists a move without touching its control; each
 * controller update then advances every listed move until it clamps at its end. A finished move
 * stays listed until removeAnimation or the controller's deletion, so a move must be removed
 * before its control goes away.
 */
#include "game/menus/MenuAnimationController.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cmath>
#include <cstddef>
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator answers this; gcc ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "game/menus/MenuAnimation.h"
#include "game/menus/MenuBlackOverlay.h"
#include "game/menus/MenuItem.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using MenuAnimationTest = MenuFixture;

// The bytes the program holds on the heap.
long heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer replaces malloc, so the C library's own figures would not cover these
    // allocations.
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    // Large blocks are mapped separately and missing from uordblks, so hblkhd is added.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
#endif
}

TEST_F(MenuAnimationTest, MovesEaseFromStartToEndAndFinishOnTheClampingUpdate) {
    struct Row {
        float speed;
        Vector2 to;
        int doneOnUpdate; // 0: never
    };
    const Vector2 from(10, 20);
    // A move covers a phase of pi, so it ends on the first update where speed times updates
    // reaches pi: 16 x 0.2 = 3.2, and 32 x 0.1 = 3.2. A speed of zero or below never ends. The
    // last row goes nowhere yet takes its full 32 updates, so the distance has no part in the
    // timing.
    const Row rows[] = {
        {0.2f, Vector2(110, -80), 16},
        {0.1f, Vector2(110, -80), 32},
        {0.f, Vector2(110, -80), 0},
        {-0.3f, Vector2(110, -80), 0},
        {0.1f, from, 32},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.speed);
        GUIControl control;
        // A place off the path, so that any early write to the position shows.
        control.Position = Vector2(-1, -1);
        MenuAnimation* anim = MenuAnimationController::I()->createAnimation(&control, from, row.to, row.speed);
        EXPECT_EQ(control.Position.Get(), Vector2(-1, -1)) << "moved before the first update";
        const int updates = row.doneOnUpdate ? row.doneOnUpdate : 100;
        for (int i = 1; i <= updates; ++i) {
            MenuAnimationController::I()->update();
            // For speed 0.2 the first step moves x by 100 * (1 - cos 0.2) / 2, about 1, from 10 to
            // 11. A linear move would already have covered over 6.
            if (i == 1 && row.speed > 0) {
                // One step past pi: barely off the start.
                EXPECT_NEAR(control.Position.Get().x, from.x + (row.to.x - from.x) * (1 - std::cos(row.speed)) / 2,
                            1e-3f);
            }
            if (i < row.doneOnUpdate) {
                EXPECT_FALSE(anim->done()) << i;
            }
        }
        if (row.doneOnUpdate) {
            EXPECT_TRUE(anim->done());
            EXPECT_EQ(control.Position.Get(), row.to);
            MenuAnimationController::I()->update();
            EXPECT_EQ(control.Position.Get(), row.to) << "a finished move stays put";
        } else {
            EXPECT_FALSE(anim->done());
            // The updates have put the control at the start point, away from (-1, -1), and it
            // stays there.
            EXPECT_EQ(control.Position.Get(), from);
        }
        // The control ends with this pass of the loop, so its move must leave the list before the
        // next row's updates.
        MenuAnimationController::I()->removeAnimation(anim);
    }
}

TEST_F(MenuAnimationTest, ASecondRemovalWarnsOnceAndChangesNothing) {
    GUIControl a, b;
    MenuAnimation* first = MenuAnimationController::I()->createAnimation(&a, Vector2(0, 0), Vector2(10, 0), 0.5f);
    MenuAnimationController::I()->createAnimation(&b, Vector2(0, 0), Vector2(0, 10), 0.5f);
    MenuAnimationController::I()->removeAnimation(first);
    EXPECT_EQ(warnings("MenuAnimationController::", "removeAnimation", "ANIM WAS NOT FOUND"), 0);
    MenuAnimationController::I()->removeAnimation(first);
    EXPECT_EQ(warnings("MenuAnimationController::", "removeAnimation", "ANIM WAS NOT FOUND"), 1);
    MenuAnimationController::I()->update();
    // The move was removed before any update, so its control was never shifted.
    EXPECT_EQ(a.Position.Get(), Vector2(0, 0));
    EXPECT_NE(b.Position.Get(), Vector2(0, 0)) << "the other move still runs";
}

// A move is a plain object, so its deletion shows only in the memory the program holds (and as a leak in the
// sanitizer build).
TEST_F(MenuAnimationTest, TheControllerDeletesTheMovesStillListed) {
    GUIControl control;
    const long moves = 1000;
    for (long i = 0; i < moves; ++i)
        MenuAnimationController::I()->createAnimation(&control, Vector2(0, 0), Vector2(5, 5), 0.1f);
    // Measured after all the moves exist, so the difference below is what the deletion alone
    // frees.
    const long before = heapInUse();
    delete MenuAnimationController::existing();
    EXPECT_FALSE(MenuAnimationController::exists());
    // The list itself gives back 8 bytes a move.
    EXPECT_GE(before - heapInUse(), moves * static_cast<long>(sizeof(MenuAnimation)));
}

TEST_F(MenuAnimationTest, TheOverlayCoversTheScreenDarkAndGoesSolid) {
    MenuBlackOverlay overlay;
    GUIControl* c = overlay.getOverlay();
    EXPECT_EQ(c, overlay.getHolder());
    EXPECT_EQ(c->Size.Get(), Vector2(320, 480));
    EXPECT_EQ(c->Pivot.Get(), Vector2(0, 0));
    EXPECT_EQ(c->Texture.Get(), nullptr);
    EXPECT_EQ(c->Colour.Get(), GUIColour(0.f, 0.f, 0.f, 0.75f));
    // Gives the overlay another alpha first, so goSolid is seen to work from a colour other than
    // the initial one.
    overlay.setColor(0, 0, 0, 0.5f);
    overlay.goSolid();
    // The cast selects the constructor taking bytes; the check above uses the one taking floats
    // from 0 to 1.
    EXPECT_EQ(c->Colour.Get(), GUIColour(static_cast<unsigned char>(0), 0, 0, 255));
}

// The least that makes MenuItem concrete. It sets no type, so getMenuType answers with the base
// class's initial value.
struct PlainItem : MenuItem {
    void onDestroy() override {}
    void update() override {}
    void setPos(eng::Point) override {}
    bool readyToDie() override { return false; }
    void writeDbg() override {}
    GUIControl* getHolder() override { return nullptr; }
    void activate() override {}
    void deActivate() override {}
};

TEST_F(MenuAnimationTest, AnItemNeverGivenATypeIsNoPage) {
    PlainItem item;
    // Pins the number as well as the name, so inserting a page before MENU_NONE in the enum fails
    // here.
    EXPECT_EQ(item.getMenuType(), 11);
    EXPECT_EQ(item.getMenuType(), MenuItem::MENU_NONE);
}

} // namespace
