/*
 * Carries what list rows have in common: a striped background, sprites, labels and the tracking of
 * a press. Parts made through placeSprite() and addLabel() are recorded in controls or labels,
 * from where onDestroy() frees them. A press begins in Down() and ends in Up(); only in between
 * does Move() listen to the background's updates, and it drops the press once the finger strays
 * too far.
 */
#include "game/shop/ShopRowBase.h"

#include "game/core/Globals.h"
#include "game/menus/MenuViewController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUIInputManager.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "runtime/system/LaunchValue.h"

namespace {
// How far, as a share of the screen's mean side, a finger may move before a press is no tap.
const float kPressSlop = 0.1f;

float pressSlop() {
    static sys::LaunchValue<float> slop;
    return slop.get([&] { return kPressSlop * Globals::I()->getScreenWH(); });
}
} // namespace

GUIFont* ShopRowBase::getFont() const {
    MenuViewController* view = MenuViewController::I_DONT_CREATE_IF_NULL();
    return view ? view->getFont() : nullptr;
}

ShopRowBase::ShopRowBase(float width, bool alternate, bool fillIcon)
    : mHolder(new GUIControl()), mBackground(new GUIControl()), mFillIcon(fillIcon) {
    mHolder->PassThrough = true;
    mBackground->Parent = mHolder;
    // A row is 0.4 times as high as it is wide, so 160 for a width of 400.
    mBackground->Size = Vector2(width, 0.4f * width);
    mBackground->Pivot = Vector2(0.f, 1.f);
    mBackground->TextureBox =
        GUISkin::Skin()->RectHardEdge(alternate ? "score menu/box_beige" : "score menu/box_tovik");
    mBackground->PassThrough = true;
    mBackground->Down += event_handler(this, &ShopRowBase::Down);
    mBackground->Up += event_handler(this, &ShopRowBase::Up);
    controls.push_back(mBackground);
}

ShopRowBase::~ShopRowBase() { onDestroy(); }

// Labels go first, then the controls from newest to oldest, so that a child added after its parent
// is deleted before it. The emptied lists and null pointers let the destructor call this again
// without effect.
void ShopRowBase::onDestroy() {
    for (VXGuiLabel* label : labels) delete label;
    labels.clear();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) delete *it;
    controls.clear();
    delete mHolder;
    mHolder = nullptr;
    mBackground = mIconFrame = mIcon = mTitleBar = mStarIcon = nullptr;
}

void ShopRowBase::placeSprite(GUIControl* control, GUIControl* parent, const std::string& sprite,
                              const Vector2& pivot, const Vector2& position) {
    control->Parent = parent;
    control->TextureBox = GUISkin::Skin()->Rect(sprite);
    control->Size = GUISkin::Skin()->SizeFromRect(sprite);
    control->Pivot = pivot;
    control->PassThrough = true;
    FitToScreenController::I()->ajustPos(control, position, parent);
    FitToScreenController::I()->ajustSize(control, 1.f);
    // Recording the control hands it over to onDestroy(), so the caller must not delete it.
    controls.push_back(control);
}

VXGuiLabel* ShopRowBase::addLabel(GUIControl* parent, const Vector2& position, const std::string& text,
                                  int alignment, const Vector2& anchor, const Vector2& boxPivot, const Vector2& box,
                                  const GUIColour& colour, LABEL_SCALE_GROUP::type group) {
    auto* label = new VXGuiLabel(text, FontController::I()->getFont(FONT_TYPE::FONT_WITHOUT_STROKE, true), alignment,
                                 anchor, boxPivot, box, &colour, false, group);
    label->getHolder()->Parent = parent;
    label->getHolder()->PassThrough = true;
    FitToScreenController::I()->ajustPos(label->getHolder(), position, parent);
    labels.push_back(label);
    return label;
}

// Needs the icon frame and title bar in place. A row of 400 with a 160 wide frame and a share of
// 0.5 leaves 320, so a bar of 400 is scaled by 0.8 in both directions. A bar that fits is not
// enlarged, and a width of 0 never reaches the division.
void ShopRowBase::fitTitleBar(float rowWidth, float iconShare) {
    const float room = rowWidth - iconShare * mIconFrame->Size().x;
    const float barWidth = mTitleBar->Size().x;
    if (barWidth <= room || barWidth <= 0.f) return;
    const float scale = room / barWidth;
    mTitleBar->Transform = Matrix3x3::CreateScale(scale, scale);
    mTitleBar->MakeVisualizeDirty();
}

void ShopRowBase::setIcon(const std::string& name) {
    if (mFillIcon) {
        mIcon = addSprite(new GUIControl(), mIconFrame, name, Vector2(0.f, 0.f), Vector2(0.f, 0.f));
        // Set after addSprite() so that the row's size stays and not the picture's own.
        mIcon->Size = mBackground->Size();
    } else {
        mIcon = addSprite(new GUIControl(), mIconFrame, name, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    }
}

void ShopRowBase::Down(GUIControl::EventData* data) {
    mPressPosition = data->position;
    setPressed(true);
    // A second press without a release moves the start point but must not subscribe Move() twice.
    if (moveSubscribed) return;
    mBackground->Update += event_handler(this, &ShopRowBase::Move);
    moveSubscribed = true;
}

void ShopRowBase::Up(GUIControl::EventData*) {
    setPressed(false);
    if (!moveSubscribed) return;
    mBackground->Update -= event_handler(this, &ShopRowBase::Move);
    moveSubscribed = false;
}

void ShopRowBase::Move(GUIControl::UpdateData data) {
    if (!mPressed || !data.input) return;
    const Vector2 d = data.input->GetPosition(0) - mPressPosition;
    // Squares are compared, which saves the root: with a slop of 100, a move of (60, 70) gives
    // 8500 against 10000 and stays a press, while (80, 80) gives 12800 and ends it. Moving back
    // does not revive it; that takes a new Down().
    if (d.x * d.x + d.y * d.y > pressSlop() * pressSlop()) setPressed(false);
}

void ShopRowBase::setPressed(bool pressed) {
    mPressed = pressed ? 1 : 0;
    mBackground->Colour = GUIColour(1.f, 1.f, 1.f, 1.f);
}
