#include "libs/GuiSystem2/VXGuiLabel.h"

#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUILabel.h"
#include "libs/GuiSystem2/Matrix3x3.h"
#include "libs/GuiSystem2/VXGuiLabelAjustmentCtrl.h"

namespace {

const char* const kGroupKeys[] = {
    "SCALEGROUP_CREDIT_SCREEN",      "SCALEGROUP_MISSIONPANEL",      "SCALEGROUP_MISSIONPANEL_TITLE",
    "SCALEGROUP_SHOPITEM",           "SCALEGROUP_SHOPITEM_TITLE",    "SCALEGROUP_SHOPSTARS",
    "SCALEGROUP_XMAS_POWERUPS",      "SCALEGROUP_XMAS_MISSIONS",     "SCALEGROUP_XMAS_DAYITEM_TITLE",
    "SCALEGROUP_XMAS_DAYITEM_TEXT",  "SCALEGROUP_CURTAIN_BUTTONS",   "SCORE_TITLES",
};
const int kGroupCount = static_cast<int>(sizeof(kGroupKeys) / sizeof(kGroupKeys[0]));

// Where the label's origin sits across the text, by alignment: its left edge, centre or right edge.
const float kAlignmentFraction[] = {0.f, 0.5f, 1.f};

const float kFontSize = 24.f;
const Vector2 kStartScalerSize(20.f, 20.f);

bool isAlignment(int alignment) { return alignment >= 0 && alignment <= 2; }

} // namespace

std::string LABEL_SCALE_GROUP::key(type group) {
    return group >= 0 && group < kGroupCount ? kGroupKeys[group] : "not set";
}

VXGuiLabel::VXGuiLabel(const std::string& text, const std::string& fontKey, int alignment, const Vector2& anchor,
                       const Vector2& boxPivot, const Vector2& boxSize, const GUIColour* colour, bool,
                       LABEL_SCALE_GROUP::type group)
    : alignment(alignment), hasGroup(group != LABEL_SCALE_GROUP::NO_SCALEGROUP) {
    if (hasGroup) {
        groupKey = LABEL_SCALE_GROUP::key(group);
        VXGuiLabelAjustmentCtrl::I()->request_addLabel(this, groupKey);
    }
    holder = new GUIControl();
    holder->NoSelfDraw = true;

    box = new GUIControl();
    box->Pivot = boxPivot;
    box->Size = boxSize;
    box->NoSelfDraw = true;
    box->Parent = holder;

    scaler = new GUIControl();
    scaler->Pivot = anchor;
    scaler->Position = anchor * boxSize;
    scaler->Size = kStartScalerSize;
    scaler->NoSelfDraw = true;
    scaler->Parent = box;

    mLabel = new GUILabel(true);
    mLabel->Font = FontController::I()->getGuiFont(fontKey);
    mLabel->FontSize = kFontSize;
    mLabel->Text = text;
    mLabel->HAlign = static_cast<GUIFont::HAlignment>(isAlignment(alignment) ? alignment : GUIFont::AlignCentre);
    mLabel->VAlign = GUIFont::AlignMiddle;
    mLabel->Pivot = Vector2(0.5f, 0.5f);
    mLabel->Position = kStartScalerSize * Vector2(0.5f);
    mLabel->Parent = scaler;
    mLabel->Created += event_handler(this, &VXGuiLabel::TextCreated);
    mLabel->LayOut(); // a text fits before the constructor returns

    // Copied: the caller's colour need not outlive the label.
    if (colour) setColor(*colour);
    box->PassThrough = true;
    scaler->PassThrough = true;
}

// Deleting a control leaves its children alive, so each of the chain goes on its own.
VXGuiLabel::~VXGuiLabel() {
    if (hasGroup) VXGuiLabelAjustmentCtrl::I()->request_removeLabel(this, groupKey);
    delete holder;
    delete mLabel;
    delete box;
    delete scaler;
}

void VXGuiLabel::setText(const std::string& text) {
    mLabel->Text = text;
    mLabel->LayOut();
}

// Letters carry no colours of their own: the label's colour reaches them at every frame.
void VXGuiLabel::setColor(const GUIColour& colour) { mLabel->Colour = colour; }

void VXGuiLabel::show(bool visible) { holder->Visible = visible; }

void VXGuiLabel::setScale(float s, bool notify) {
    scale = s;
    scaler->Transform = Matrix3x3::CreateScale(s, s);
    if (notify && hasGroup) VXGuiLabelAjustmentCtrl::I()->ntf_labelScaleChanged(this, groupKey);
}

// The scaler takes the text's size and the text exactly covers it; the scale is the smaller of the
// box's width and height ratios, so a short text grows until it touches the box.
void VXGuiLabel::TextCreated(bool) {
    const Box bounds = mLabel->GetTextBounds();
    const float w = bounds.right - bounds.left;
    const float h = bounds.bottom - bounds.top;
    scaler->Size = Vector2(w, h);
    if (isAlignment(alignment)) mLabel->Position = Vector2(kAlignmentFraction[alignment] * w, 0.5f * h);
    if (w <= 0.f || h <= 0.f) return; // nothing to measure against: the previous scale stays
    const Vector2 room = box->Size.Get();
    float s = room.x / w;
    if (room.y / (h * s) < 1.f) s = room.y / h;
    setScale(s, true);
}
