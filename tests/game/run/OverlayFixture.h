#pragma once
#include "game/run/TovikOverlayController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "runtime/engine/Sprite.h"
#include "tests/game/level/SheetTestSupport.h"

// The loaded sheets and a body sprite on the fish's sheet to carry overlays.
class OverlayFixture : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        loadAll();
        AnimationController::I(); // builds the displacement lists with the animations
        body = TextureSheet_tovik::I()->createSprite(TextureSheet_tovik::kEmptyFrame, 0);
    }
    void TearDown() override {
        delete TovikOverlayController::existing();
        delete FitToScreenController::existing();
        SheetTest::TearDown();
    }
    static TovikOverlayController* overlays() { return TovikOverlayController::I(); }
    static void updates(int n) {
        for (int i = 0; i < n; ++i) overlays()->update();
    }

    eng::Sprite* body = nullptr;
};
