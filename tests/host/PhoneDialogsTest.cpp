#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "host/MessageBoxProcess.h"
#include "host/PhoneDialogs.h"

namespace {

const char kMissingProgram[] = "/nonexistent/tovik-message-box";

// A presentation of the activity whose box cannot be shown, and what the player is taken to have chosen.
struct Declined {
    const char* presentation;
    const char* title;
    const char* taken; // the button's label
    const char* answer;
    const char* text;
};

const Declined kDeclined[] = {
    {"dialog\tBuy 2,500 for $0.99", "Message", "No", "dialog no", ""},
    {"store\tstars_2500\t$0.99", "Test store", "Cancel", "store cancelled", "stars_2500"},
    {"post\tMy river run", "Post", "Failed", "post failed", ""},
    {"tweet\tMy river run", "Post", "Failed", "", ""},
    {"browser\thttps://example.com/page", "Browser", "Failed", "", ""},
};

// With no box's program the box cannot be shown: the activity hears what Escape would have given it, so
// nothing waits for an answer, and the log says which box was declined and why.
TEST(PhoneDialogsTest, ABoxWhoseProgramIsMissingDeclinesAsEscapeWould) {
    for (const Declined& d : kDeclined) {
        testing::internal::CaptureStderr();
        const PhoneDialogs::Reply reply = PhoneDialogs::ask(d.presentation, 0, kMissingProgram);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(reply.answer, d.answer) << d.presentation;
        EXPECT_EQ(reply.text, d.text) << d.presentation;
        EXPECT_FALSE(reply.roundTrip) << d.presentation;
        const std::string said = std::string("cannot show the box \"") + d.title + "\" (" + kMissingProgram +
                                 ": No such file or directory): taking \"" + d.taken + "\"";
        EXPECT_NE(log.find(said), std::string::npos) << log;
    }
}

// The box's program that finds no display says so and chooses nothing, though it ran.
TEST(PhoneDialogsTest, TheBoxsProgramWithoutADisplayGivesItsReasonAndNoChoice) {
    const char* const names[] = {"DISPLAY", "WAYLAND_DISPLAY"};
    std::map<std::string, std::string> before;
    for (const char* name : names)
        if (const char* value = std::getenv(name)) before[name] = value;
    for (const char* name : names) unsetenv(name);
    MessageBoxProcess::Choice choice = MessageBoxProcess::Enter;
    std::string why;
    const bool shown = MessageBoxProcess::choose(TOVIK_MESSAGE_BOX_PROGRAM,
                                                 {"Post", "My river run", "Done", "Failed", 0}, &choice, &why);
    for (const auto& [name, value] : before) setenv(name.c_str(), value.c_str(), 1);
    EXPECT_FALSE(shown) << why;
    EXPECT_NE(why, "");
    EXPECT_EQ(why.find('\n'), std::string::npos) << why;
}

} // namespace
