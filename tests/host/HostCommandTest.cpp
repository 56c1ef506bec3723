/*
 * Runs the host's command line inside the test process and checks the exit code and what goes to
 * each output stream. Both tests go through runCommand, which builds an argv, captures the two
 * streams around the call and returns all three results together.
 */
#include "host/HostCommand.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/HostOptions.h"

namespace {

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

Outcome runCommand(std::vector<std::string> args) {
    // The other pointers lead into args, the function's own copy, which lives until the run is
    // over.
    std::vector<char*> argv{const_cast<char*>("tovik-desktop")};
    for (std::string& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = HostCommand::run(static_cast<int>(argv.size()), argv.data(), "nowhere");
    std::string out = testing::internal::GetCapturedStdout();
    // Each capture has to be ended before the next call, since GoogleTest allows one capturer per
    // stream at a time.
    return {code, out, testing::internal::GetCapturedStderr()};
}

TEST(HostCommandTest, HelpPrintsTheUsageToStandardOutputAndSucceeds) {
    for (const char* flag : {"--help", "-h"}) {
        SCOPED_TRACE(flag);
        const Outcome o = runCommand({flag});
        EXPECT_EQ(o.code, 0);
        EXPECT_EQ(o.out, HostOptions::usage());
        EXPECT_EQ(o.err, "");
    }
}

TEST(HostCommandTest, ABadCommandLinePrintsTheReasonAndUsageToStandardErrorAndFails) {
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"--bogus", "1"}, "tovik-desktop: unknown option --bogus\n"},
        {{"--frames"}, "tovik-desktop: missing value for --frames\n"},
        {{"--size", "0x1"}, "tovik-desktop: bad value for --size: 0x1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const Outcome o = runCommand(c.args);
        EXPECT_EQ(o.code, 2);
        EXPECT_EQ(o.out, "");
        // The whole text is compared, so nothing may stand before the reason or after the usage.
        EXPECT_EQ(o.err, std::string(c.reason) + HostOptions::usage());
    }
}

} // namespace
