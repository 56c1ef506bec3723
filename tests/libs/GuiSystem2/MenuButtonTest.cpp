/*
 * Drives a button with simulated touches and checks what it does with its parts and its owner. A
 * touch changes the colour and plays the sound at once, but the swelling and the clicked event
 * wait for button->update(), so the tests touch first and then step the button by hand. The
 * deleted flags live outside the watched controls and can still be read after the controls are
 * gone.
 */
#include "libs/GuiSystem2/MenuButton.h"

#include <gtest/gtest.h>

#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "tests/libs/GuiSystem2/WidgetFixture.h"
#include "tests/support/Colours.h"

namespace {

// A control that tells when it is deleted.
struct Watched : GUIControl {
    explicit Watched(bool* deleted) : deleted(deleted) {}
    ~Watched() override { *deleted = true; }
    bool* deleted;
};

// A springy button around a 100 x 40 visual at (10, 10) of the GUI layer.
class MenuButtonTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        visual = new Watched(&visualDeleted);
        visual->Position = Vector2(10, 10);
        visual->Size = Vector2(100, 40);
        button = new MenuButton(visual);
        button->getHolder()->Parent = gui->Root();
        button->clicked += event_handler(this, &MenuButtonTest::onClicked);
    }
    void TearDown() override {
        // The button deletes its visual, so the fixture does not. Where the click handler has
        // already deleted the button, the pointer is null and this delete does nothing.
        delete button;
        EXPECT_TRUE(visualDeleted);
        WidgetFixture::TearDown();
    }
    void onClicked(bool) {
        ++clicks;
        // Runs inside button->update(), so update() may not touch the button's members after it
        // has fired clicked.
        if (deleteOnClick) {
            delete button;
            button = nullptr;
        }
    }
    float scale() const { return button->getHolder()->Transform.Get().m00; }
    VXGuiLabel* label() {
        return new VXGuiLabel("AB", FontController::I()->getFont(FONT_TYPE::FONT_WITH_STROKE, false), 1,
                              Vector2(0.5f), Vector2(0.5f), Vector2(50, 20), nullptr, false,
                              LABEL_SCALE_GROUP::NO_SCALEGROUP);
    }
    bool visualDeleted = false;
    Watched* visual = nullptr;
    MenuButton* button = nullptr;
    int clicks = 0;
    bool deleteOnClick = false;
};

TEST_F(MenuButtonTest, APressSwellsAndDarkensTheGroupAndTheReleaseSpringsItBack) {
    bool iconDeleted = false;
    auto* icon = new Watched(&iconDeleted);
    button->add_GUIControl(icon, Vector2(0.5f, 0.5f), visual);
    VXGuiLabel* text = label();
    button->add_VXGuiLabel(text, Vector2(0.5f, 0.5f), visual);

    down(0, 50, 30);
    // 191 is 0.75 of 255, cut to a whole number. The icon darkens together with the visual it was
    // added to.
    for (GUIControl* c : {static_cast<GUIControl*>(visual), static_cast<GUIControl*>(icon)})
        EXPECT_EQ(c->Colour.Get(), bytes(191, 191, 191, 255));
    // The spring is pulled to 1.05 and overshoots: speeds of 0.025, 0.025, 0.0125 and 0 carry it
    // from 1 to 1.0625, where it turns back.
    const float swell[] = {1.025f, 1.05f, 1.0625f, 1.0625f};
    for (float expected : swell) {
        button->update();
        EXPECT_NEAR(scale(), expected, 1e-4f);
    }
    up(0, 50, 30);
    EXPECT_EQ(visual->Colour.Get(), bytes(255, 255, 255, 255));
    EXPECT_EQ(icon->Colour.Get(), bytes(255, 255, 255, 255));
    // The swing shrinks to about 0.7 of itself per update, so after 60 nothing measurable is left.
    for (int i = 0; i < 60; ++i) button->update();
    EXPECT_NEAR(scale(), 1.f, 1e-4f);
    EXPECT_FALSE(iconDeleted); // the button owns it until it goes itself
}

TEST_F(MenuButtonTest, AClickReachesTheOwnerOnceAtTheNextUpdate) {
    tap(50, 30);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(sound->clicks(), 1);
    button->update();
    EXPECT_EQ(clicks, 1);
    button->update();
    EXPECT_EQ(clicks, 1);
    // Two taps before one update are one click for the owner, though each plays its sound.
    tap(50, 30);
    tap(50, 30);
    button->update();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(sound->clicks(), 3);
    down(0, 50, 30);
    up(0, 300, 300); // released off the button: no click
    button->update();
    EXPECT_EQ(clicks, 2);
}

TEST_F(MenuButtonTest, AnInactiveButtonIgnoresPressesAndClicks) {
    button->setActive(false);
    down(0, 50, 30);
    EXPECT_EQ(visual->Colour.Get(), bytes(255, 255, 255, 255));
    button->update();
    EXPECT_NEAR(scale(), 1.f, 1e-4f);
    up(0, 50, 30);
    button->update();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(sound->clicks(), 0);

    button->setActive(true);
    tap(50, 30);
    button->update();
    // One and not two: the touch made while inactive was not kept for later.
    EXPECT_EQ(clicks, 1);
}

TEST_F(MenuButtonTest, AddedPartsArePlacedOnTheirParentOrOnTheHolder) {
    VXGuiLabel* onVisual = label();
    button->add_VXGuiLabel(onVisual, Vector2(0.5f, 0.25f), visual);
    EXPECT_EQ(onVisual->getHolder()->Parent.Get(), visual);
    // The fractions are of the parent's size: 0.5 * 100 = 50 and 0.25 * 40 = 10.
    EXPECT_EQ(onVisual->getHolder()->Position.Get(), Vector2(50, 10));
    VXGuiLabel* loose = label();
    button->add_VXGuiLabel(loose, Vector2(0.5f, 0.25f), nullptr);
    EXPECT_EQ(loose->getHolder()->Parent.Get(), button->getHolder());
    EXPECT_EQ(loose->getHolder()->Position.Get(), Vector2(0, 0));

    bool deleted = false;
    auto* icon = new Watched(&deleted);
    icon->Size = Vector2(100, 40);
    button->add_GUIControl(icon, Vector2(0, 0), visual);
    // Set by the button, not by the test; without it the icon would take the tap meant for the
    // visual.
    EXPECT_TRUE(icon->PassThrough.Get());
    tap(50, 30); // through the icon on top to the visual below
    button->update();
    EXPECT_EQ(clicks, 1);
}

TEST_F(MenuButtonTest, TheOwnerMayDeleteTheButtonFromItsClickHandler) {
    deleteOnClick = true;
    tap(50, 30);
    button->update();
    EXPECT_EQ(button, nullptr);
    EXPECT_TRUE(visualDeleted);
    tap(50, 30); // the touch slot lets go of the deleted visual untouched
}

} // namespace
