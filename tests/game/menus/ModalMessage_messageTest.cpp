/*
 * Checks the plain notice with an icon and up to three lines of text, first as the controller
 * builds it for the types 5 to 8, then as a bare object. The first test runs through a table of
 * expected icons, texts and positions, and compares it with the controls found in the GUI tree.
 * Positions in the table are fractions of the 320 by 480 screen, with y growing upwards. The
 * second test calls setType, setIcon and onDelete directly to cover unknown types and repeated
 * calls.
 */
#include "game/menus/ModalMessage_message.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/menus/ModalViewMessageController.h"
#include "libs/GuiSystem2/GUILabel.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using ModalMessage_messageTest = MenuFixture;

// One expected line of text. The flag small selects both the size and the colour: small lines are
// white and 0.06 of the screen high, the others yellow and 0.1 high.
struct Line {
    std::string text;
    bool small;
    Vector2 position;
};

// Searches depth first and returns the first label it meets, or null if the branch has none. The
// control itself is tested before its children, so a label may be passed in directly; c must not
// be null.
GUILabel* textOf(GUIControl* c) {
    if (auto* label = dynamic_cast<GUILabel*>(c)) return label;
    for (int i = 0; i < c->Children.Count(); ++i)
        if (GUILabel* found = textOf(c->Children.Get(i))) return found;
    return nullptr;
}

struct ControllerView : ModalViewMessageController {
    // Null when no message is up or when the current one is of another class, which the test
    // asserts against for each row.
    ModalMessage_message* message() const { return dynamic_cast<ModalMessage_message*>(currentMessage); }
};

TEST_F(ModalMessage_messageTest, EachTypeShowsItsIconAndLines) {
    const struct {
        int modalType;
        const char* icon;
        std::vector<Line> lines;
    } rows[] = {
        {5,
         "inCommon/process_success",
         {{"POST SUCCESS!", true, Vector2(0.5f, 0.56f)}, {"You gained 100 stars! ", false, Vector2(0.5f, 0.5f)}}},
        {6,
         "inCommon/process_failed",
         {{"POST FAILED!", true, Vector2(0.5f, 0.56f)},
          {"Check your internet Connection \n and try again..", false, Vector2(0.5f, 0.5f)}}},
        {7,
         "inCommon/process_failed",
         {{"YOU NEED INTERNET", true, Vector2(0.5f, 0.5f)}, {"FOR THIS SERVICE", true, Vector2(0.5f, 0.44f)}}},
        {8,
         "inCommon/process_failed",
         {{"Please connect to", true, Vector2(0.5f, 0.56f)},
          {"the internet for", true, Vector2(0.5f, 0.5f)},
          {"extra features!", true, Vector2(0.5f, 0.44f)}}},
    };
    // Makes room for the test's own controller before it is created.
    delete ModalViewMessageController::existing();
    auto* controller = new ControllerView();
    const float w = 320, h = 480;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.modalType);
        // Each request replaces the message of the row before, so the pointers to message, icon
        // and labels are fetched anew every time.
        controller->request_create(row.modalType);
        ModalMessage_message* message = controller->message();
        ASSERT_NE(message, nullptr);
        GUIControl* icon = message->getIcon();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->TextureBox.Get(), GUISkin::Skin()->Rect(row.icon));
        EXPECT_EQ(icon->Pivot.Get(), Vector2(0.5f, 0.5f));
        // On the 320 by 480 screen this is (160, 360), above the highest line of text at 0.56 *
        // 480 = 268.8.
        EXPECT_EQ(icon->Position.Get(), Vector2(0.5f * w, 0.75f * h));
        ASSERT_EQ(message->getLines().size(), row.lines.size());
        for (size_t i = 0; i < row.lines.size(); ++i) {
            VXGuiLabel* label = message->getLines()[i];
            const Line& line = row.lines[i];
            // Comparing with a list of one text also makes sure that the holder carries no second
            // label.
            EXPECT_EQ(textsUnder(label->getHolder()), std::vector<std::string>{line.text});
            EXPECT_EQ(label->getHolder()->Position.Get(), Vector2(line.position.x * w, line.position.y * h));
            // The box below the holder carries the kind's size.
            GUIControl* box = label->getHolder()->Children.Get(0);
            EXPECT_EQ(box->Size.Get(), Vector2(0.9f * w, (line.small ? 0.06f : 0.1f) * h)) << i;
            // Icon and lines must be siblings: their positions are only comparable under the same
            // parent.
            EXPECT_EQ(label->getHolder()->Parent.Get(), icon->Parent.Get());
            ASSERT_NE(textOf(label->getHolder()), nullptr);
            EXPECT_EQ(textOf(label->getHolder())->Colour.Get(),
                      line.small ? GUIColour(1.f, 1.f, 1.f, 1.f) : GUIColour(1.f, 0.8f, 0.f, 1.f));
        }
    }
    // The last row's message is still up, so it is closed through the controller before that goes.
    controller->request_delete();
    delete controller;
}

TEST_F(ModalMessage_messageTest, AnUnknownMessageTypeWarnsAndLeavesTheFrameOnly) {
    // Stands on its own without a controller, so the test itself has to call onDelete at the end.
    ModalMessage_message message;
    message.setType(4);
    message.setType(-1);
    // One warning for each of the two refused types; neither creates an icon or a line.
    EXPECT_EQ(warnings("ModalMessage_message::", "setType", "type was not recognized"), 2);
    EXPECT_EQ(message.getIcon(), nullptr);
    EXPECT_TRUE(message.getLines().empty());
    message.setIcon("inCommon/process_failed");
    GUIControl* first = message.getIcon();
    // The first icon wins: a second call neither replaces the control nor changes its picture.
    message.setIcon("inCommon/process_success");
    EXPECT_EQ(message.getIcon(), first);
    EXPECT_EQ(first->TextureBox.Get(), GUISkin::Skin()->Rect("inCommon/process_failed"));
    message.onDelete();
    EXPECT_EQ(message.getIcon(), nullptr);
}

} // namespace
