/*
 * Feeds small scripts of timed input to InputScript and checks what comes back. Text goes in
 * through parse, or from a path through load, and events come out through take, which hands over
 * everything due up to a frame and removes it, so the order of the take calls matters. Java
 * answers carry text, which answerOf looks up from the event. Input that is refused gives false
 * and a message in the error string.
 */
#include "host/InputScript.h"

#include "host/DesktopKeys.h"

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace {

TEST(InputScriptTest, ReadsEveryKindAndHandsThemOutByFrame) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse("# a swipe up, then the rest\n"
                             "10 down 0 320 800\n"
                             "12 move 0 320 600\n"
                             "14 up 0 320 300\n"
                             "\n"
                             "14 tilt 0.25 -0.5\n"
                             "20 back\n"
                             "30 background\n"
                             "40 foreground\n"
                             "41 cancel 3 1 2\n",
                             &error))
        << error;
    // Nothing is due before the first event's frame, 10.
    EXPECT_TRUE(script.take(9).empty());
    const auto first = script.take(10);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].kind, InputScript::Down);
    EXPECT_EQ(first[0].y, 800.f);
    // Frame 12 was never asked for, so its move comes along with the two events of frame 14: three
    // in all, with those sharing a frame kept in script order, up before tilt.
    const auto upToFourteen = script.take(14);
    ASSERT_EQ(upToFourteen.size(), 3u);
    EXPECT_EQ(upToFourteen[2].kind, InputScript::Tilt);
    // 0.25 has an exact float value, so plain equality holds.
    EXPECT_EQ(upToFourteen[2].x, 0.25f);
    // The four left are back, background, foreground and cancel; the comment and the blank line of
    // the script gave no events.
    EXPECT_EQ(script.take(100).size(), 4u);
    EXPECT_TRUE(script.empty());
}

// The Java activity's answers, each with its text where it takes one.
TEST(InputScriptTest, ReadsTheActivitysAnswers) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse("10 store bought stars_2500\n11 store failed p\n12 store cancelled p\n13 dialog yes\n"
                             "14 dialog no\n15 post done\n16 post failed\n17 tweet done\n18 offerwall 40\n",
                             &error))
        << error;
    EXPECT_TRUE(script.hasAnswers());
    const auto answers = script.take(18);
    // An answer's name is its first two words, except for offerwall, whose name is one word and
    // whose text is the number.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"store bought", "stars_2500"}, {"store failed", "p"}, {"store cancelled", "p"},
        {"dialog yes", ""},             {"dialog no", ""},     {"post done", ""},
        {"post failed", ""},            {"tweet done", ""},    {"offerwall", "40"}};
    ASSERT_EQ(answers.size(), expected.size());
    for (size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(answers[i].kind, InputScript::JavaAnswer);
        // The events have already been taken here, so an answer must stay readable after its event
        // has left the script.
        const InputScript::Answer& answer = script.answerOf(answers[i]);
        EXPECT_EQ(std::make_pair(answer.name, answer.text), expected[i]);
    }
    InputScript touches;
    ASSERT_TRUE(touches.parse("1 down 0 1 2\n2 back\n", &error));
    EXPECT_FALSE(touches.hasAnswers());
}

// The desktop's keys by name, and the window's closing.
TEST(InputScriptTest, ReadsKeysAndClosing) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse("5 press left\n6 release left\n7 press backspace\n8 close\n", &error)) << error;
    const auto events = script.take(8);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, InputScript::Press);
    // Compared through the key table, so the test does not depend on the keys' order.
    EXPECT_EQ(events[0].id, DesktopKeys::indexOfName("left"));
    EXPECT_EQ(events[1].kind, InputScript::Release);
    EXPECT_EQ(events[2].id, DesktopKeys::indexOfName("backspace"));
    EXPECT_EQ(events[3].kind, InputScript::Close);
    // In turn: no key, an unknown key, a word too many, and an argument to close, which takes
    // none.
    for (const char* bad : {"5 press\n", "5 press shift\n", "5 release left now\n", "5 close 1\n"})
        EXPECT_FALSE(script.parse(bad, &error)) << bad;
}

// The line's number and the key it names, with the keys there are.
TEST(InputScriptTest, AnUnknownKeyIsNamed) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(script.parse("5 press left\n10 press space\n", &error));
    EXPECT_EQ(error, "line 2: no key \"space\" (the keys: left, right, a, d, escape, backspace)");
}

TEST(InputScriptTest, RefusesMalformedLinesWithTheirNumber) {
    // Besides wrong words and counts, frames may not run backwards (5, then 4) or be negative,
    // though two events may share one.
    const char* bad[] = {"10 jump\n", "10 down 0 1\n", "x down 0 1 2\n", "10 down 0 1 2 3\n",
                         "5 back\n4 back\n", "-1 back\n", "10 down -1 1 2\n", "10 tilt 1\n",
                         "10 store\n", "10 store bought\n", "10 store sold p\n", "10 dialog maybe\n",
                         "10 dialog yes now\n", "10 offerwall\n", "10 store bought a b\n", "10 tweet\n"};
    for (const char* text : bad) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.parse(text, &error)) << text;
        EXPECT_NE(error.find("line "), std::string::npos) << text;
    }
}

// A folder opens as a stream that reads nothing; taken for an empty script, the run had no input at all.
TEST(InputScriptTest, AFolderOrAMissingFileIsRefused) {
    TempDir dir;
    const struct {
        // The missing file is a name inside the fresh folder that nothing creates.
        std::string path;
        const char* why;
    } cases[] = {{dir.path(), " is a folder, not an input script"}, {dir.file("none.txt"), "cannot read "}};
    for (const auto& c : cases) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.load(c.path, &error)) << c.path;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

} // namespace
