/*
 * Checks the per-kind bookkeeping of created, deleted and alive objects, through the counters, the
 * text dumped to standard output and the warnings logged. The objects are only addresses of the
 * fixture's ints, reported by hand as one kind or another. The singletons are deleted after each
 * test, so counts and the dump's label start afresh in the next.
 */
#include "game/core/CleanupHelpController.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/core/UtilityController.h"
#include "game/platform/AndroidUtility.h"
#include "tests/support/LogCapture.h"

namespace {

using C = CleanupHelpController;

class CleanupHelpControllerTest : public ::testing::Test {
protected:
    void TearDown() override {
        delete C::existing();
        delete UtilityController::existing();
        delete AndroidUtility::existing();
    }
    static C* c() { return C::I(); }
    // Formats a pointer through a stream, as its printed form differs between standard libraries
    // and cannot be written into the expected text.
    static std::string address(const void* p) {
        std::ostringstream s;
        s << p;
        return s.str();
    }
    int a = 0, b = 0, d = 0;
};

TEST_F(CleanupHelpControllerTest, EachKindCountsItsObjectsAndDumpsThoseStillAlive) {
    c()->ntf_created(C::K_SPRITE, &a);
    c()->ntf_created(C::K_SPRITE, &b);
    c()->ntf_created(C::K_OBSTACLE, &d);
    c()->ntf_deleted(C::K_SPRITE, &a);
    // Two sprites created less one deleted leaves one; the obstacle counts under its own kind
    // only.
    EXPECT_EQ(c()->getNumCreated(C::K_SPRITE), 2);
    EXPECT_EQ(c()->getNumDeleted(C::K_SPRITE), 1);
    EXPECT_EQ(c()->getNumAlive(C::K_SPRITE), 1);
    EXPECT_EQ(c()->getNumAlive(C::K_OBSTACLE), 1);
    EXPECT_EQ(c()->getNumCreated(C::K_TEXTURE), 0);

    testing::internal::CaptureStdout();
    c()->dump(C::K_SPRITE);
    c()->setDbgText("after run");
    c()->dump(C::K_OBSTACLE_SPRITE);
    // Only b is still alive among the sprites, so its address follows the count line. The label is
    // NOT SET until setDbgText() changes it, as the second dump shows.
    const std::string expected = "NOT SET sprites: created 2, deleted 1, alive 1\n  " + address(&b) +
                                 "\nafter run obstacle sprites: created 0, deleted 0, alive 0\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
}

TEST_F(CleanupHelpControllerTest, DumpingAllWritesEveryKindInOrder) {
    testing::internal::CaptureStdout();
    c()->dumpAll();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "NOT SET sprites: created 0, deleted 0, alive 0\n"
              "NOT SET atlases: created 0, deleted 0, alive 0\n"
              "NOT SET textures: created 0, deleted 0, alive 0\n"
              "NOT SET particle systems: created 0, deleted 0, alive 0\n"
              "NOT SET layers: created 0, deleted 0, alive 0\n"
              "NOT SET engine objects: created 0, deleted 0, alive 0\n"
              "NOT SET buttons: created 0, deleted 0, alive 0\n"
              "NOT SET obstacles: created 0, deleted 0, alive 0\n"
              "NOT SET obstacle sprites: created 0, deleted 0, alive 0\n");
}

TEST_F(CleanupHelpControllerTest, ADeletionOfAnObjectNotAliveIsWarnedAndNotCounted) {
    LogCapture log;
    c()->ntf_deleted(C::K_LAYER, &a); // never created
    EXPECT_TRUE(log.contains("CleanupHelpController::ntf_deleted NOT ALIVE: layers"));
    c()->ntf_created(C::K_LAYER, &a);
    c()->ntf_deleted(C::K_LAYER, &a);
    // Without this the first warning would still satisfy the next check.
    log.clear();
    c()->ntf_deleted(C::K_LAYER, &a); // twice
    EXPECT_TRUE(log.contains("CleanupHelpController::ntf_deleted NOT ALIVE: layers"));
    c()->ntf_deleted(C::K_BUTTON, &a); // reported as another kind
    EXPECT_TRUE(log.contains("CleanupHelpController::ntf_deleted NOT ALIVE: buttons"));
    c()->ntf_created(C::NUM_KINDS, &b);
    EXPECT_TRUE(log.contains("CleanupHelpController::ntf_createdUNKNOWN KIND"));
    // The layer's one valid creation and deletion are all that count: the two refused deletions
    // leave its total at 1, not 3.
    EXPECT_EQ(c()->getNumCreated(C::K_LAYER), 1);
    EXPECT_EQ(c()->getNumDeleted(C::K_LAYER), 1);
    EXPECT_EQ(c()->getNumAlive(C::K_LAYER), 0);
    EXPECT_EQ(c()->getNumDeleted(C::K_BUTTON), 0);
}

} // namespace
