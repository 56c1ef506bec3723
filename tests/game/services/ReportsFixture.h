#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/core/UtilityController.h"
#include "game/missions/Stats.h"
#include "game/platform/AndroidCommunication.h"
#include "game/platform/AndroidUtility.h"
#include "game/services/GameCenterInfoController.h"
#include "runtime/engine/Store.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

// A fresh store, and what the records, achievements and leaderboard sent out: this program has no Java VM, so
// the bridge logs every call it skips, and each unlock prints its id to standard output.
class ReportsFixture : public EngineFixture {
protected:
    // The bridge's creation line stays out of the captured logs.
    void SetUp() override {
        EngineFixture::SetUp();
        AndroidCommunication::I();
    }
    void TearDown() override {
        delete Stats::existing();
        delete GameCenterInfoController::existing();
        delete AndroidCommunication::existing();
        delete UtilityController::existing();
        delete AndroidUtility::existing();
        EngineFixture::TearDown();
    }

    // The Java methods the bridge was asked to call, in order.
    static std::vector<std::string> javaCalls(const LogCapture& log) {
        static const std::string head = "No Java VM present: ";
        static const std::string tail = " is skipped";
        std::vector<std::string> calls;
        for (const std::string& text : log.texts())
            if (text.rfind(head, 0) == 0 && text.size() > head.size() + tail.size())
                calls.push_back(text.substr(head.size(), text.size() - head.size() - tail.size()));
        return calls;
    }

    // Runs the action and gives the achievement ids it printed, in order.
    template <class Action> static std::vector<std::string> unlockedBy(Action action) {
        static const std::string head = "Achievement about to be unlocked! ID is: ";
        testing::internal::CaptureStdout();
        action();
        const std::string out = testing::internal::GetCapturedStdout();
        std::vector<std::string> ids;
        for (std::size_t at = out.find(head); at != std::string::npos; at = out.find(head, at)) {
            at += head.size();
            ids.push_back(out.substr(at, out.find('\n', at) - at));
        }
        return ids;
    }

    static bool storedFlag(const std::string& id) {
        return eng::Store::get()->getBool("GameCenterInfoController" + id, false);
    }
};
