/*
 * Checks small debugging controllers: the memory warning's flag and event, the switch for debug
 * writing, and the starting values of the slow-device controller. Each test deletes the singletons
 * it used, so the next use finds them in their initial state.
 */
#include <gtest/gtest.h>

#include "game/core/CleanupHelpController.h"
#include "game/core/DebugMemoryController.h"
#include "game/core/SlowDevicePerformanceCtrl.h"
#include "libs/GuiSystem2/Delegate.h"

namespace {

struct Listener {
    void onWarning(bool v) { seen.push_back(v); }
    std::vector<bool> seen;
};

TEST(DebugHooksTest, MemoryWarningSetsTheFlagAndFires) {
    DebugMemoryController* d = DebugMemoryController::I();
    Listener l;
    d->memoryWarningEvent += event_handler(&l, &Listener::onWarning);
    EXPECT_FALSE(d->getAppRecievedMemoryWarning());
    d->setAppRecievedMemoryWarning();
    EXPECT_TRUE(d->getAppRecievedMemoryWarning());
    // One element means the event fired once, and true is what it passed on.
    EXPECT_EQ(l.seen, std::vector<bool>{true});
    testing::internal::CaptureStdout();
    d->printFreeMemory("menu");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "free memory: 0 (menu)\n");
    // Deleted while l is still in scope, so the controller does not outlive the listener
    // registered with it.
    delete DebugMemoryController::I();
    EXPECT_FALSE(DebugMemoryController::exists());
}

TEST(DebugHooksTest, CleanupFlagAndSlowDevice) {
    CleanupHelpController* c = CleanupHelpController::I();
    EXPECT_FALSE(c->isWriteDbgEnabled());
    c->enableWriteDbg();
    EXPECT_TRUE(c->isWriteDbgEnabled());
    c->disableWriteDbg();
    EXPECT_FALSE(c->isWriteDbgEnabled());
    delete CleanupHelpController::I();
    SlowDevicePerformanceCtrl* slow = SlowDevicePerformanceCtrl::I();
    EXPECT_TRUE(slow->isFpsLow());
    EXPECT_EQ(slow->measureEvery, 1);
    EXPECT_FALSE(slow->slowReported);
    EXPECT_EQ(slow->slowFrames, 0);
    delete slow;
}

} // namespace
