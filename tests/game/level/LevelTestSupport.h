/*
 * Gives the level tests a common base that builds scripts into the book-keeping singleton, reads
 * them back as text or counts, and deletes the singletons after each test. The helpers read
 * whatever the book-keeping holds at the moment of the call, so a build must come before describe,
 * candidateCount or stageOf. Candidates point to splitups of the catalogue, and pieceOf uses that
 * link to turn a candidate back into a piece number. Because this state is global, a derived
 * fixture with its own TearDown has to call this one too.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/UtilityController.h"
#include "game/level/EnvironmentCheckpointDef.h"
#include "game/level/EnvironmentDef.h"
#include "game/level/PreloadedTileMapsController.h"
#include "game/level/TileMapBookKeeping.h"
#include "game/levelscripts/EnvironmentCheckpoint1.h"
#include "game/levelscripts/EnvironmentCheckpoint10.h"
#include "game/levelscripts/EnvironmentCheckpoint2.h"
#include "game/levelscripts/EnvironmentCheckpoint3.h"
#include "game/levelscripts/EnvironmentCheckpoint4.h"
#include "game/levelscripts/EnvironmentCheckpoint5.h"
#include "game/levelscripts/EnvironmentCheckpoint6.h"
#include "game/levelscripts/EnvironmentCheckpoint7.h"
#include "game/levelscripts/EnvironmentCheckpoint8.h"
#include "game/levelscripts/EnvironmentCheckpoint9.h"
#include "game/levelscripts/EnvironmentCheckpointTutorial.h"
#include "game/levelscripts/EnvironmentXmasDay1.h"
#include "game/levelscripts/EnvironmentXmasDay10.h"
#include "game/levelscripts/EnvironmentXmasDay11.h"
#include "game/levelscripts/EnvironmentXmasDay12.h"
#include "game/levelscripts/EnvironmentXmasDay13.h"
#include "game/levelscripts/EnvironmentXmasDay14.h"
#include "game/levelscripts/EnvironmentXmasDay15.h"
#include "game/levelscripts/EnvironmentXmasDay16.h"
#include "game/levelscripts/EnvironmentXmasDay17.h"
#include "game/levelscripts/EnvironmentXmasDay18.h"
#include "game/levelscripts/EnvironmentXmasDay19.h"
#include "game/levelscripts/EnvironmentXmasDay2.h"
#include "game/levelscripts/EnvironmentXmasDay20.h"
#include "game/levelscripts/EnvironmentXmasDay21.h"
#include "game/levelscripts/EnvironmentXmasDay22.h"
#include "game/levelscripts/EnvironmentXmasDay23.h"
#include "game/levelscripts/EnvironmentXmasDay24.h"
#include "game/levelscripts/EnvironmentXmasDay25.h"
#include "game/levelscripts/EnvironmentXmasDay3.h"
#include "game/levelscripts/EnvironmentXmasDay4.h"
#include "game/levelscripts/EnvironmentXmasDay5.h"
#include "game/levelscripts/EnvironmentXmasDay6.h"
#include "game/levelscripts/EnvironmentXmasDay7.h"
#include "game/levelscripts/EnvironmentXmasDay8.h"
#include "game/levelscripts/EnvironmentXmasDay9.h"
#include "game/menus/TutorialMapController.h"
#include "game/platform/AndroidLocalization.h"
#include "game/platform/AndroidUtility.h"
#include "runtime/system/Random.h"
#include "tests/support/CommonSingletons.h"

// Deletes every singleton the level tests may touch, the book-keeping before the catalogue whose
// splitups its candidates point to.
class LevelTest : public ::testing::Test {
protected:
    void TearDown() override {
        deleteCommonSingletons();
        // The replacement random source is static and would otherwise carry over into the next
        // test.
        sys::Random::override32(nullptr);
        delete TileMapBookKeeping::I();
        delete EnvironmentDef::I();
        delete EnvironmentCheckpointDef::I();
        delete PreloadedTileMapsController::I();
        delete TutorialMapController::I();
        delete EnvironmentCheckpointTutorial::I();
        deleteAll<EnvironmentCheckpoint1, EnvironmentCheckpoint2, EnvironmentCheckpoint3, EnvironmentCheckpoint4,
                  EnvironmentCheckpoint5, EnvironmentCheckpoint6, EnvironmentCheckpoint7, EnvironmentCheckpoint8,
                  EnvironmentCheckpoint9, EnvironmentCheckpoint10, EnvironmentXmasDay1, EnvironmentXmasDay2,
                  EnvironmentXmasDay3, EnvironmentXmasDay4, EnvironmentXmasDay5, EnvironmentXmasDay6,
                  EnvironmentXmasDay7, EnvironmentXmasDay8, EnvironmentXmasDay9, EnvironmentXmasDay10,
                  EnvironmentXmasDay11, EnvironmentXmasDay12, EnvironmentXmasDay13, EnvironmentXmasDay14,
                  EnvironmentXmasDay15, EnvironmentXmasDay16, EnvironmentXmasDay17, EnvironmentXmasDay18,
                  EnvironmentXmasDay19, EnvironmentXmasDay20, EnvironmentXmasDay21, EnvironmentXmasDay22,
                  EnvironmentXmasDay23, EnvironmentXmasDay24, EnvironmentXmasDay25>();
        delete AndroidLocalization::I();
        delete UtilityController::I();
        delete AndroidUtility::I();
    }

    static TileMapBookKeeping* bk() { return TileMapBookKeeping::I(); }

    // Takes an int so that callers can loop over piece numbers. The cast checks nothing, so the
    // number should lie between FIRST_PIECE and LAST_PIECE.
    static TileMapSplitup* splitupOf(int piece) {
        return EnvironmentDef::I()->getTileMapSplitup(static_cast<EnvironmentDef::ENVIRONMENTPIECE>(piece));
    }

    // Builds a checkpoint's script into a cleared book-keeping.
    static void build(int number, bool withBridgeStart = false) {
        // Stages left from an earlier build would stand in front of the new ones and shift each
        // index the tests compare.
        bk()->clear();
        EnvironmentCheckpointDef::I()->createCheckpoint(static_cast<EnvironmentCheckpointDef::CHECKPOINT>(number),
                                                        withBridgeStart);
    }

    // Every catalogue file with the object layers the scripts draw from it.
    static std::map<std::string, std::set<int>> layersByFile() {
        // This rebuilds the global book-keeping for each checkpoint in turn. A script that the
        // caller had built is gone afterwards, and candidate pointers taken from it must not be
        // used any more.
        std::map<std::string, std::set<int>> layers;
        // The bare index expression inserts an empty set, so a file that no script draws still
        // appears in the result.
        for (int piece = EnvironmentDef::FIRST_PIECE; piece <= EnvironmentDef::LAST_PIECE; ++piece)
            layers[splitupOf(piece)->getPiece(0)];
        for (int number = 0; number < EnvironmentCheckpointDef::NUM_CHECKPOINTS; ++number) {
            // The bridge start is included so that its files and layers are collected too.
            build(number, true);
            for (int i = 0; i < bk()->getNumTileMaps(); ++i)
                for (int j = 0; j < bk()->getTileMapContainer(i)->getNumTileMapDefs(); ++j) {
                    const TileMapDef* def = bk()->getTileMapContainer(i)->getTileMapDef(j);
                    // Scripts often draw the same layer again; the set keeps it once.
                    layers[def->getSplitup()->getPiece(0)].insert(def->getObjLayerIdx());
                }
        }
        return layers;
    }

    // Finds the piece by comparing splitup pointers, not their contents, so it works while the
    // catalogue that the candidate was built from is alive. If two pieces shared a splitup, the
    // lower number would be returned; -1 means that no piece has it.
    static int pieceOf(const TileMapDef* def) {
        for (int p = EnvironmentDef::FIRST_PIECE; p <= EnvironmentDef::LAST_PIECE; ++p)
            if (splitupOf(p) == def->getSplitup()) return p;
        return -1;
    }

    // "p/l p/l ..." of a stage, in draw order.
    static std::string candidatesOf(const TileMapDefContainer* stage) {
        std::string text;
        // A candidate whose splitup is not in the catalogue is written with piece -1 and does not
        // stop the text. A stage without candidates gives an empty string.
        for (int i = 0; i < stage->getNumTileMapDefs(); ++i) {
            const TileMapDef* def = stage->getTileMapDef(i);
            text += (i ? " " : "") + std::to_string(pieceOf(def)) + "/" + std::to_string(def->getObjLayerIdx());
        }
        return text;
    }

    // One line per stage, "name: candidates", for whole-script comparisons.
    static std::vector<std::string> describe() {
        std::vector<std::string> lines;
        for (int i = 0; i < bk()->getNumTileMaps(); ++i) {
            const TileMapDefContainer* stage = bk()->getTileMapContainer(i);
            // The quotes make spaces at the ends of a name visible, so " S " and "S" differ in a
            // failed comparison.
            lines.push_back("\"" + stage->getName() + "\": " + candidatesOf(stage));
        }
        return lines;
    }

    // Counts candidates as they stand in the stages, so repeats count each time: a stage written
    // 28/1x2 30/1 adds three.
    static int candidateCount() {
        int n = 0;
        for (int i = 0; i < bk()->getNumTileMaps(); ++i) n += bk()->getTileMapContainer(i)->getNumTileMapDefs();
        return n;
    }

    // Index of the stage that holds a drawn candidate, -1 for none.
    static int stageOf(const TileMapDef* def) {
        // Candidates are compared by address, so two stages that hold the same piece and layer are
        // still told apart. The pointer has to come from the script now in the book-keeping.
        for (int i = 0; i < bk()->getNumTileMaps(); ++i) {
            const TileMapDefContainer* stage = bk()->getTileMapContainer(i);
            for (int j = 0; j < stage->getNumTileMapDefs(); ++j)
                if (stage->getTileMapDef(j) == def) return i;
        }
        return -1;
    }

private:
    // The comma fold deletes from left to right in the order of the template arguments, and each
    // type must offer a static I().
    template <class... Scripts>
    static void deleteAll() {
        (delete Scripts::I(), ...);
    }
};
