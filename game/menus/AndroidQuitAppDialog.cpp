/*
 * Puts a box with two buttons and a tap-catching overlay on the active layer, each as a node of
 * its own; the dialog object itself is not added. A tap on a button only sets the answer, which
 * stays until the controller polls it.
 */
#include "game/menus/AndroidQuitAppDialog.h"

#include "game/core/Globals.h"
#include "runtime/engine/ImageItem.h"
#include "runtime/engine/ItemMenu.h"
#include "runtime/engine/Sprite.h"

namespace {
const int kOverlayZ = 100;
// Orders the buttons among the box's children only; against the overlay it is the box's own 111
// over 100 that counts.
const int kButtonsZ = 110;
const int kBoxZ = 111;
// The overlay image is 20 x 20 points; grown a little beyond the screen.
const float kOverlayImageSize = 20.f;
const float kOverlayMargin = 1.1f;
const float kBoxWidthOfScreen = 0.9f;
} // namespace

AndroidQuitAppDialog::AndroidQuitAppDialog(bool flag) : flag(flag) {
    const eng::Size screen = Globals::I()->getScreenSize();
    const eng::Point centre = Globals::I()->getScreenCenter();
    eng::Layer* layer = Globals::I()->getActiveLayer();

    // The box and its buttons go on first: equal touch priorities are asked in the order they came, and
    // the buttons must see a tap before the overlay does.
    box = eng::Sprite::create("android_quit_box.png");
    if (box) {
        // The dialog keeps its own reference to the box and the overlay menu, so both pointers
        // stay valid until the destructor releases them, even if the layer lets go first.
        box->retain();
        const eng::Size boxSize = box->getTextureRect().size;
        box->setPosition(centre);
        // Makes the box nine tenths of the screen wide: a 500 wide image on a 1000 wide screen
        // gets scale 1.8. A zero width would divide by zero.
        if (boxSize.width > 0) box->setScale(screen.width / boxSize.width * kBoxWidthOfScreen);
        buildButtons(boxSize.width, boxSize.height);
        if (layer) layer->addChild(box, kBoxZ);
    }

    eng::ImageItem* overlay =
        eng::ImageItem::create("android_quit_overlay.png", "android_quit_overlay.png", [this] { bgBut(); });
    overlay->setPosition(0, 0);
    // On a 1000 wide screen this gives 1000 / 20 * 1.1 = 55, so the 20 point image covers 1100.
    overlay->setScaleX(screen.width / kOverlayImageSize * kOverlayMargin);
    overlay->setScaleY(screen.height / kOverlayImageSize * kOverlayMargin);
    overlay->setAnchorPoint(eng::Point(0.5f, 0.5f));
    overlayMenu = eng::ItemMenu::create();
    overlayMenu->retain();
    overlayMenu->addItem(overlay);
    overlayMenu->setAnchorPoint(eng::Point(0.5f, 0.5f));
    overlayMenu->setPosition(centre);
    if (layer) layer->addChild(overlayMenu, kOverlayZ);
    answer = NO_ANSWER;
}

// Needs the box to exist. Positions are in the box's unscaled units, so the buttons grow with it;
// in a box 400 wide they sit at 200 - 100 and 200 + 100.
void AndroidQuitAppDialog::buildButtons(float boxWidth, float boxHeight) {
    eng::ImageItem* cancel =
        eng::ImageItem::create("android_quit_btn_cancel.png", "android_quit_btn_cancel.png", [this] { cancelBut(); });
    cancel->setPosition(-0.25f * boxWidth, 0);
    eng::ImageItem* yes =
        eng::ImageItem::create("android_quit_btn_yes.png", "android_quit_btn_yes.png", [this] { okBut(); });
    yes->setPosition(0.25f * boxWidth, 0);
    eng::ItemMenu* buttons = eng::ItemMenu::create();
    buttons->addItem(cancel);
    buttons->addItem(yes);
    buttons->setAnchorPoint(eng::Point(0.5f, 0.5f));
    buttons->setPosition(0.5f * boxWidth, 0.35f * boxHeight);
    box->addChild(buttons, kButtonsZ);
}

// The buttons' menu goes with the box.
AndroidQuitAppDialog::~AndroidQuitAppDialog() {
    // The button callbacks hold this dialog's pointer, so their nodes must leave the scene before
    // it is gone. Removal comes first, then the release that pairs with the constructor's retain.
    for (eng::Node* node : {static_cast<eng::Node*>(box), static_cast<eng::Node*>(overlayMenu)}) {
        if (!node) continue;
        node->removeFromParentAndCleanup(true);
        node->release();
    }
}
