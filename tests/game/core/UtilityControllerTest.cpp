/*
 * Pins down the log banners, number formatting, number parsing and small string helpers of
 * UtilityController. The logging tests put a LogCapture in place before the call and compare the
 * captured lines; the others compare return values, mostly over tables of edge cases. The
 * controller is a singleton that u() fetches and TearDown deletes, so no test inherits its state.
 */
#include "game/core/UtilityController.h"

#include <climits>
#include <gtest/gtest.h>

#include "runtime/android/Log.h"
#include "tests/support/LogCapture.h"
#include "tests/support/CommonSingletons.h"

namespace {

class UtilityControllerTest : public ::testing::Test {
protected:
    void TearDown() override {
        delete UtilityController::I();
        deleteCommonSingletons();
    }
    UtilityController* u() { return UtilityController::I(); }
};

// The three texts are joined without any separator, so a caller has to bring its own, as
// "EntityController::" does. The leading empty line counts as one of the four.
TEST_F(UtilityControllerTest, WarningBannerIsFourLinesUnderTheGameTag) {
    LogCapture log;
    u()->writeWarning("EntityController::", "request_spawnEntity", "entitry type was not recognized");
    ASSERT_EQ(log.lines().size(), 4u);
    EXPECT_EQ(log.texts(), (std::vector<std::string>{
                               "",
                               "-------------------------WARNING-------------------------",
                               "EntityController::request_spawnEntityentitry type was not recognized",
                               "---------------------------------------------------------",
                           }));
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.tag, "BRINDLEMOOR");
        EXPECT_EQ(line.priority, droid::Log::Debug);
    }
    EXPECT_EQ(log.texts()[1].size(), 57u);
    EXPECT_EQ(log.texts()[3].size(), 57u);
}

TEST_F(UtilityControllerTest, EmptyWarningStillWritesFourLines) {
    LogCapture log;
    u()->writeWarning("", "", "");
    ASSERT_EQ(log.lines().size(), 4u);
    EXPECT_EQ(log.texts()[2], "");
}

// The closing rule keeps its 57 characters although the INFO heading has 54, since the word is
// three letters shorter. The appstore warning adds its three lines with no blank line or rule
// around them.
TEST_F(UtilityControllerTest, InfoBannerAndAppstoreWarning) {
    LogCapture log;
    u()->writeInfo("a", "b");
    u()->writeWarningRemoveBeforeAppstore();
    EXPECT_EQ(log.texts(), (std::vector<std::string>{
                               "",
                               "-------------------------INFO-------------------------",
                               "ab",
                               "---------------------------------------------------------",
                               " WARNING----------REMOVE-BEFORE-APPSTORE---------------",
                               " WARNING----------REMOVE-BEFORE-APPSTORE---------------",
                               " WARNING----------REMOVE-BEFORE-APPSTORE---------------",
                           }));
    EXPECT_EQ(log.texts()[1].size(), 54u);
    EXPECT_EQ(log.texts()[4].size(), 55u);
}

// The message must reach the log as data, not as a format: "%s" or "%n" would otherwise make the
// formatter use arguments nobody passed.
TEST_F(UtilityControllerTest, PercentSignsReachTheLogUnchanged) {
    LogCapture log;
    u()->writeWarning("%s", "%d%n", "100%");
    EXPECT_EQ(log.texts()[2], "%s%d%n100%");
}

// The minus sign does not count as a digit, so -123 gets no comma after the sign. INT_MIN is
// listed because its positive value does not fit an int, so simply negating it would overflow.
TEST_F(UtilityControllerTest, IntToString) {
    struct Case {
        int n;
        bool separators;
        const char* text;
    } cases[] = {
        {0, true, "0"},           {999, true, "999"},         {1000, true, "1,000"},
        {-1000, false, "-1000"},  {-1000, true, "-1,000"},    {-123, true, "-123"},
        {1234567, true, "1,234,567"}, {100000, true, "100,000"}, {INT_MAX, true, "2,147,483,647"},
        {INT_MIN, true, "-2,147,483,648"}, {INT_MIN, false, "-2147483648"},
    };
    for (const Case& c : cases) EXPECT_EQ(u()->intToString(c.n, c.separators), c.text) << c.n;
}

// Groups are counted from the right and the separator is a comma, despite the name. Six digits
// give "123,456" with no comma in front, and an empty text or a lone minus comes back as it was.
TEST_F(UtilityControllerTest, InsertDotsAtEvery1000) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"1", "1"}, {"123", "123"}, {"1000", "1,000"}, {"1234567", "1,234,567"},
        {"-123", "-123"}, {"-1234", "-1,234"}, {"-", "-"}, {"123456", "123,456"},
    };
    for (const auto& c : cases) EXPECT_EQ(u()->insertDotsAtEvery1000(c.first), c.second) << c.first;
}

// Leading blanks and one sign are accepted, and reading stops at the first other character, so "
// 12 34" gives 12. Twenty nines exceed even 64 bits, so a wider type alone would not be enough to
// clamp them.
TEST_F(UtilityControllerTest, StringToIntParsesTheLeadingNumberAndClamps) {
    const std::pair<const char*, int> cases[] = {
        {"42", 42},         {"  -17abc", -17},  {"+5", 5},          {"abc", 0},
        {"", 0},            {"-", 0},           {" 12 34", 12},     {"2147483647", INT_MAX},
        {"2147483648", INT_MAX}, {"99999999999999999999", INT_MAX}, {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN}, {"-99999999999999999999", INT_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(u()->stringToInt(c.first), c.second) << c.first;
}

// The result is false only for a number out of range, and the clamped value is written even then.
// Text without digits counts as fitting with value 0, so true does not mean that a number was
// found. Leading zeros do not matter: 21 digits ending in 42 still fit.
TEST_F(UtilityControllerTest, ReadIntTellsWhetherTheNumberFits) {
    struct Case {
        const char* text;
        bool fits;
        int value;
    };
    const Case cases[] = {
        {"250", true, 250},
        {"  7", true, 7},
        {"12abc", true, 12},
        {"abc", true, 0},
        {"", true, 0},
        {"\t+8", true, 8},
        {"2147483647", true, INT_MAX},
        {"-2147483648", true, INT_MIN},
        {"2147483648", false, INT_MAX},
        {"99999999999", false, INT_MAX},
        {"-2147483649", false, INT_MIN},
        {"000000000000000000042", true, 42},
    };
    for (const Case& c : cases) {
        // No case expects -1, so a call that left the value unwritten would fail.
        int value = -1;
        EXPECT_EQ(u()->readInt(c.text, &value), c.fits) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST_F(UtilityControllerTest, StringHelpers) {
    // Only the first match is replaced; the second "-" stays.
    EXPECT_EQ(u()->replace("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(u()->replace("abc", "x", "+"), "abc");
    EXPECT_EQ(u()->replace("%VALUE% stars", "%VALUE%", "12"), "12 stars");
    EXPECT_EQ(u()->concatStrings("a", "b"), "ab");
    EXPECT_EQ(u()->concatStrings("a", "b", "c"), "abc");
    // The number is written with thousands separators, unlike a plain conversion.
    EXPECT_EQ(u()->concatIntAndString(12345, " m"), "12,345 m");
}

// The vector is sorted in place through the pointer, equal values are all kept, and an empty one
// is left alone.
TEST_F(UtilityControllerTest, BubbleSortIsAscendingAndStable) {
    std::vector<int> values{5, 1, 4, 1, 3, -2};
    u()->bubbleSort(&values);
    EXPECT_EQ(values, (std::vector<int>{-2, 1, 1, 3, 4, 5}));
    std::vector<int> empty;
    u()->bubbleSort(&empty);
    EXPECT_TRUE(empty.empty());
}

TEST_F(UtilityControllerTest, TimeStampStartsAtZero) {
    EXPECT_EQ(u()->getTimeStamp(), 0);
    // The clock may move on between the two calls, so 1 is accepted here as well.
    EXPECT_LE(u()->getTimeStamp(), 1);
}

} // namespace
