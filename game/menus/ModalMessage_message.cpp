/*
 * Shows a ready-made message from a table: setType picks a row by number, makes its icon and adds
 * its lines one by one as labels on the overlay. A second call would keep the first icon but add
 * its lines to those already there, so a message takes one type in its life.
 */
#include "game/menus/ModalMessage_message.h"

#include "game/core/UtilityController.h"
#include "game/menus/CentredLabel.h"
#include "game/menus/MenuBlackOverlay.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
struct LineRow {
    // A text key, or the text itself where the table holds none.
    const char* text;
    bool lookUp;
    bool small;
    Vector2 position;
};

struct MessageRow {
    const char* icon;
    std::vector<LineRow> lines;
};

// The success text carries the stars that the post earned.
const int kPostReward = 100;

// Indexed by MESSAGETYPE, so the rows must keep the order of that enum. Heights grow upwards: a
// line at 0.56 stands above one at 0.5.
const MessageRow kRows[] = {
    {"inCommon/process_success",
     {{"TXT__MODALMESSAGE_SHARE_POST_SUCCESS_TITLE", true, true, Vector2(0.5f, 0.56f)},
      {"TXT__MODALMESSAGE_SHARE_POST_SUCCESS_TEXT", true, false, Vector2(0.5f, 0.5f)}}},
    {"inCommon/process_failed",
     {{"TXT__MODALMESSAGE_SHARE_POST_FAILED_TITLE", true, true, Vector2(0.5f, 0.56f)},
      {"TXT__MODALMESSAGE_SHARE_POST_FAILED_TEXT", true, false, Vector2(0.5f, 0.5f)}}},
    {"inCommon/process_failed",
     {{"TXT__MODALMESSAGE_YOU_NEED_INTERNET_PART1", true, true, Vector2(0.5f, 0.5f)},
      {"TXT__MODALMESSAGE_YOU_NEED_INTERNET_PART2", true, true, Vector2(0.5f, 0.44f)}}},
    {"inCommon/process_failed",
     {{"Please connect to", false, true, Vector2(0.5f, 0.56f)},
      {"the internet for", false, true, Vector2(0.5f, 0.5f)},
      {"extra features!", false, true, Vector2(0.5f, 0.44f)}}},
};

const Vector2 kSmallBox(0.9f, 0.06f);
const Vector2 kLargeBox(0.9f, 0.1f);
const GUIColour kSmallColour(1.f, 1.f, 1.f, 1.f);
const GUIColour kLargeColour(1.f, 0.8f, 0.f, 1.f);
} // namespace

void ModalMessage_message::setType(int type) {
    // An unknown number leaves the overlay and its close button without icon or text; without this
    // test it would index outside the table.
    if (type < POST_SUCCESS || type > PLEASE_CONNECT) {
        UtilityController::I()->writeWarning("ModalMessage_message::", "setType", "type was not recognized");
        return;
    }
    const MessageRow& row = kRows[type];
    setIcon(row.icon);
    UtilityController* utility = UtilityController::I();
    for (const LineRow& line : row.lines) {
        std::string text = line.lookUp ? services.getLocalizedString(line.text) : line.text;
        // Works on the final text, after the lookup: a "-x-" in it becomes 100. The other types
        // keep their text as it is.
        if (type == POST_SUCCESS) text = utility->replace(text, "-x-", utility->intToString(kPostReward, true));
        createTextLine(line.position, text, line.small);
    }
}

void ModalMessage_message::setIcon(const std::string& name) {
    if (icon) return;
    GUISkin* skin = GUISkin::Skin();
    icon = new GUIControl();
    icon->Parent = overlay->getHolder();
    icon->Size = skin->SizeFromRect(name);
    icon->Pivot = Vector2(0.5f, 0.5f);
    icon->TextureBox = skin->Rect(name);
    FitToScreenController::I()->ajustPos(icon, Vector2(0.5f, 0.75f), nullptr);
    FitToScreenController::I()->ajustSize(icon, 1.f);
}

void ModalMessage_message::createTextLine(const Vector2& position, const std::string& text, bool small) {
    lines.push_back(createCentredLabel(text, small ? kSmallBox : kLargeBox, small ? kSmallColour : kLargeColour,
                                       overlay->getHolder(), position));
}

void ModalMessage_message::onDelete() {
    // Labels and icon hang on the overlay's holder, so they go here, before the base destructor
    // deletes the overlay.
    for (VXGuiLabel* line : lines) delete line;
    lines.clear();
    delete icon;
    icon = nullptr;
}
