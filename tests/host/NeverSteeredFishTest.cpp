#include <gtest/gtest.h>

#include <string>

#include "tests/host/HostLaunch.h"
#include "tests/support/TempDir.h"

namespace {

// The shipped river leaves no way through for a fish that is never steered: on any seed (which draws the
// pieces) it meets a deadly obstacle within about half a minute of the start swipe, and the run is scored.
// Half a minute at the start's speed is some 150 metres.
TEST(NeverSteeredFishTest, DiesWithinHalfAMinuteOnEverySeed) {
    const long swipe = 408, halfAMinute = 1800, offerAndScore = 900;
    for (int seed : {1, 5, 23}) {
        SCOPED_TRACE(seed);
        TempDir dir;
        const std::string data = dir.file("data");
        storeTutorialDone(data);
        const Launch run = launch("--no-draw --data " + data + " --seed " + std::to_string(seed) + " --frames " +
                                      std::to_string(swipe + halfAMinute + offerAndScore) + " --input " +
                                      inputScript("start-swipe.txt"),
                                  kShippedRiver);
        ASSERT_EQ(run.code, 0) << run.out;
        EXPECT_GT(summaryValue(run.out, "metres"), 0) << summaryLine(run.out);
        EXPECT_LE(summaryValue(run.out, "metres"), 150) << summaryLine(run.out);
        EXPECT_GT(summaryValue(run.out, "points"), 0) << "the run was not scored: " << summaryLine(run.out);
    }
}

} // namespace
