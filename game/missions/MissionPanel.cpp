/*
 * Builds and alters the control tree of one mission panel. The frame hangs under the holder and
 * the inner box under the frame; title, text, icon and to-go box sit in the inner box, while
 * medals hang on the holder directly. The constructor makes the fixed parts and a first icon, and
 * the setters then fill them; medals and the to-go box come into being only when asked for. Most
 * places are fractions of the frame's size, so the frame must be sized before anything is put on
 * it. The medal list works as a stack: the last one added is the first to leave.
 */
#include "game/missions/MissionPanel.h"

#include <algorithm>

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/menus/SkinControl.h"
#include "game/missions/MissionMenu.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
const GUIColour kWhite(1.f, 1.f, 1.f, 1.f);
const GUIColour kBlack(0.f, 0.f, 0.f, 1.f);
const Vector2 kCentre(0.5f, 0.5f);

VXGuiLabel* createLabel(const std::string& text, int alignment, const Vector2& anchor, const Vector2& pivot,
                        const Vector2& box, const GUIColour& colour, LABEL_SCALE_GROUP::type group,
                        GUIControl* parent, const Vector2& fraction) {
    auto* label = new VXGuiLabel(text, FontController::I()->getFont(FONT_TYPE::FONT_WITHOUT_STROKE, true), alignment,
                                 anchor, pivot, box, &colour, false, group);
    label->getHolder()->Parent = parent;
    FitToScreenController::I()->ajustPos(label->getHolder(), fraction, parent);
    return label;
}

// Red, green and blue halved, byte by byte; alpha kept.
void darken(GUIControl* control) {
    // Each halving rounds down, so 255 becomes 127, and a second pass over the same control would
    // give 63.
    GUIColour c = control->Colour();
    c.r = static_cast<unsigned char>(c.r / 2);
    c.g = static_cast<unsigned char>(c.g / 2);
    c.b = static_cast<unsigned char>(c.b / 2);
    control->Colour = c;
    control->MakeVisualizeDirty();
    // The whole subtree is darkened as it stands now; a control added afterwards keeps its full
    // brightness.
    for (int i = 0; i < control->Children.Count(); ++i) darken(control->Children.Get(i));
}
} // namespace

MissionPanel::MissionPanel(bool highlighted, MissionMenu* owner) : holder(new GUIControl()), owner(owner) {
    GUISkin* skin = GUISkin::Skin();
    FitToScreenController* fit = FitToScreenController::I();
    frame = new GUIControl();
    frame->Parent = holder;
    frame->TextureBox = skin->RectHardEdge("score menu/box_boarder");
    fit->ajustSize(frame, Vector2(0.75f, 0.2f), nullptr);
    frame->Pivot = kCentre;

    innerBox = new GUIControl();
    innerBox->Parent = frame;
    innerBox->TextureBox = skin->RectHardEdge(highlighted ? "score menu/box_tovik" : "score menu/box_beige");
    // Taking this amount off the frame's size and centring the box leaves a rim of half the amount
    // visible on each side.
    innerBox->Size = frame->Size() - Vector2(0.01f * Globals::I()->getScreenWH());
    innerBox->Pivot = kCentre;
    fit->ajustPos(innerBox, kCentre, frame);

    skipButton = new VXButton();
    showSkinSprite(skipButton, "goals menu/lock", frame, Vector2(0.f, 1.f), true);
    fit->ajustPos(skipButton, Vector2(1.f, 1.f), frame);
    skipButton->Click += event_handler(this, &MissionPanel::ButtonClicked);

    titleContainer = createSkinControl("shop menu/item_title_container", innerBox, Vector2(0.f, 0.5f), true);
    placeOnFrame(titleContainer, Vector2(0.025f, 0.85f));
    titleLabel = createLabel("title", 0, Vector2(0.f, 0.5f), Vector2(0.f, 0.5f), titleContainer->Size() * 0.9f, kWhite,
                             LABEL_SCALE_GROUP::SCALEGROUP_MISSIONPANEL_TITLE, titleContainer, Vector2(0.08f, 0.5f));
    const Vector2 box = innerBox->Size();
    textLabel = createLabel("text1", 0, Vector2(0.f, 1.f), Vector2(0.f, 0.5f), Vector2(0.7f * box.x, 0.45f * box.y),
                            kBlack, LABEL_SCALE_GROUP::SCALEGROUP_MISSIONPANEL, innerBox, Vector2(0.25f, 0.5f));
    // Gives the panel an icon from the start; it needs the frame and the inner box, so it comes
    // after both.
    setImage(static_cast<MISSION_GFX_TYPE::TYPE>(0));
}

MissionPanel::~MissionPanel() {
    // Children are deleted before the controls they hang on. The to-go label and its box may still
    // be null, which delete accepts.
    delete toGoLabel;
    delete textLabel;
    delete titleLabel;
    for (GUIControl* medal : medals) delete medal;
    delete toGoContainer;
    delete icon;
    delete titleContainer;
    delete skipButton;
    delete innerBox;
    delete frame;
    delete holder;
}

void MissionPanel::placeOnFrame(GUIControl* control, const Vector2& fraction) {
    // The offset is counted in frame sizes even for a control whose parent is the inner box or the
    // holder.
    control->Position = frame->Size() * fraction;
}

void MissionPanel::setTitle(const std::string& text) { titleLabel->setText(text); }

void MissionPanel::setText1(const std::string& text) { textLabel->setText(text); }

void MissionPanel::setImage(MISSION_GFX_TYPE::TYPE type) {
    // The previous icon goes first, so a panel never holds two; on the constructor's call it is
    // still null.
    delete icon;
    icon = createSkinControl(MissionDef::I()->getMissionIconGfxName(type), innerBox, kCentre, true);
    placeOnFrame(icon, Vector2(0.12f, 0.33f));
}

void MissionPanel::setNumMedals(int count) {
    // A count of 0 or less still gives one medal, and 5 gives three.
    const int n = std::clamp(count, 1, 3);
    for (int i = 0; i < n; ++i) {
        GUIControl* medal = createSkinControl("goals menu/medal", holder, kCentre, true);
        // The medals stand at 0.4, 0.275 and 0.15 of the frame's width. Each call appends to the
        // list, so it is meant to run once per panel.
        placeOnFrame(medal, Vector2(0.4f - 0.125f * i, -0.45f));
        medals.push_back(medal);
    }
}

void MissionPanel::setToGoInfo(const std::string& text) {
    if (toGoLabel) {
        toGoLabel->setText(text);
        return;
    }
    toGoContainer = createSkinControl("goals menu/togo_container", innerBox, kCentre, true);
    placeOnFrame(toGoContainer, Vector2(0.4f, 0.15f));
    toGoLabel = createLabel(text, 1, kCentre, kCentre, toGoContainer->Size() * 0.9f, kWhite,
                            LABEL_SCALE_GROUP::NO_SCALEGROUP, toGoContainer, kCentre);
}

void MissionPanel::ntf_completed() {
    // The box may not exist yet, for instance when the remaining amount was not shown, and the
    // next line needs its label.
    if (!toGoLabel) setToGoInfo("");
    toGoLabel->setText(services.getLocalizedString("TXT__MISSION_COMPLETED"));
    skipButton->Visible = false;
    // Comes last, so that a to-go box made just above is darkened with the rest.
    darken(holder);
}

void MissionPanel::request_hide_lock_button() {
    skipButton->Visible = false;
    skipButton->MakeVisualizeDirty();
}

void MissionPanel::activate_lock_button() { skipButton->Enabled = true; }

void MissionPanel::deactivate_lock_button() { skipButton->Enabled = false; }

Vector2 MissionPanel::getNextStarWorldPos() {
    if (medals.empty()) {
        UtilityController::I()->writeWarning("MissionPanel::", "getNextStarWorldPos", " no more stars exist ");
        return Vector2(0, 0);
    }
    // A medal's position is relative to the holder, its parent, so the holder converts it. Read it
    // before removeNextStar, which deletes this same medal.
    return holder->LocalToWorld(medals.back()->Position());
}

void MissionPanel::removeNextStar() {
    if (medals.empty()) {
        UtilityController::I()->writeWarning("MissionPanel::", "removeNextStar", "ERROR");
        return;
    }
    // The vector holds plain pointers, so pop_back alone would not free the control.
    delete medals.back();
    medals.pop_back();
}

void MissionPanel::ButtonClicked(GUIControl::EventData*) {
    // The score page's exchange builds its panels without an owner; there a press does nothing.
    if (owner) owner->callback_unlock_mission_button_pushed(this);
}
