/*
 * Scrolls the credit lines by moving one container that holds all the labels, then sets each
 * label's visibility and alpha from its height within the control. CreateText() builds the labels
 * from Credits; showing the control restarts the roll and attaches MoveLoop, and hiding detaches
 * it. Distances are given for a design height of 1024 and scaled to the screen, so the roll takes
 * equally long on any resolution if the control keeps its share of the height.
 */
#include "game/menus/CreditsScreen.h"

#include <cmath>

#include "game/core/Globals.h"
#include "game/menus/Credits.h"
#include "game/platform/AndroidUtility.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUIColour.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
const float kDesignHeight = 1024.f;
const float kLineStep = 30.f * 1.3f; // design units
const float kSpeed = 100.f;          // design units per second
const float kFade = 0.1f;            // of the height, at each end
const float kTop = 0.9f;             // of the height: lines above are gone
using U8 = unsigned char;
// Both ends share one colour and differ in alpha alone, so the blend fades without a change of
// hue.
const GUIColour kClear(U8(253), U8(112), U8(0), U8(0));
const GUIColour kOpaque(U8(253), U8(112), U8(0), U8(255));
} // namespace

CreditsScreen::CreditsScreen() {
    Visible.Changed += event_handler(this, &CreditsScreen::VisibilityChanged);
    Visible = false;
}

CreditsScreen::~CreditsScreen() {
    // The labels hang on the container, so they are deleted before it.
    for (VXGuiLabel* line : lines) delete line;
    lines.clear();
    delete textContainer;
}

void CreditsScreen::CreateText() {
    AndroidUtility::I()->debugLog("CreditsScreen BEGIN", 0);
    const float w = Globals::I()->getScreenWidth();
    const float h = Globals::I()->getScreenHeight();
    textContainer = new GUIControl();
    textContainer->NoSelfDraw = true;
    textContainer->Parent = this;
    textContainer->Position = Vector2(0, 0);
    const float step = h / kDesignHeight * kLineStep;
    const std::string font = FontController::I()->getFont(FONT_TYPE::FONT_WITHOUT_STROKE, true);
    const GUIColour red(U8(255), U8(0), U8(0), U8(255));
    const Vector2 centre(0.5f, 0.5f);
    AndroidUtility::I()->debugLog("CreditsScreen 0", 0);
    Credits* credits = Credits::I();
    for (int i = 0; i < credits->getNumLines(); ++i) {
        auto* label = new VXGuiLabel(credits->getLine(i), font, 1, centre, centre, Vector2(0.95f * w, h), &red, false,
                                     LABEL_SCALE_GROUP::SCALEGROUP_CREDIT_SCREEN);
        label->getHolder()->Parent = textContainer;
        label->getHolder()->Position = Vector2(0.5f * w, -static_cast<float>(i) * step);
        lines.push_back(label);
    }
    textHeight = static_cast<float>(credits->getNumLines()) * step;
    AndroidUtility::I()->debugLog("CreditsScreen END", 0);
}

void CreditsScreen::VisibilityChanged(GUIControl*) {
    if (Visible.Get()) {
        offset = 0.f;
        Update += event_handler(this, &CreditsScreen::MoveLoop);
    } else {
        Update -= event_handler(this, &CreditsScreen::MoveLoop);
    }
}

// The roll wraps at its own height plus the text's: the first line comes back at its lower edge.
void CreditsScreen::MoveLoop(GUIControl::UpdateData data) {
    offset += data.dt * kSpeed * (Globals::I()->getScreenHeight() / kDesignHeight);
    // With 50 lines at height 1024 the text is 1950 high and the roll wraps at 2974, after about
    // 30 seconds. By then the last line is one step above the control.
    offset = std::fmod(offset, Size.Get().y + textHeight);
    MoveText(Vector2(0, offset));
}

void CreditsScreen::MoveText(const Vector2& p) {
    // The roll can be shown before CreateText() has run; there is nothing to move then.
    if (!textContainer) return;
    textContainer->Position = p;
    const float h = Size.Get().y;
    for (VXGuiLabel* line : lines) {
        GUIControl* holder = line->getHolder();
        // Measured after the container has moved, in this control's coordinates, so the offset is
        // included.
        const float y = WorldToLocal(holder->LocalToWorld(Vector2(0, 0))).y;
        if (y < 0.f || y > kTop * h) {
            line->show(false);
            continue;
        }
        line->show(true);
        float t = 1.f;
        // With a height of 1000, t rises from 0 to 1 between 0 and 100 and falls back between 800
        // and 900: both 50 and 850 give 0.5.
        if (y < kFade * h) t = y / (kFade * h);
        else if (y > (kTop - kFade) * h) t = (kTop * h - y) / (kFade * h);
        line->setColor(GUIColour::Lerp(kClear, kOpaque, t));
    }
}
