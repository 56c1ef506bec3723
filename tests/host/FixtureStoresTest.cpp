#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/UtilityController.h"
#include "game/missions/CheckpointController.h"
#include "game/services/FlurryController.h"
#include "game/shop/IngameValutaController.h"
#include "runtime/engine/Store.h"
#include "tests/host/HostLaunch.h"
#include "tests/support/TempDir.h"

// The stored folders of tests/fixtures/host, which the soak and the self-player's tests start from, are made
// by the game's own operations: the tutorial done, ranks reached one after another, stars earned. The test
// makes each afresh and checks that the committed one holds the same; with TOVIK_WRITE_FIXTURES set it writes
// them there instead.
namespace {

const char kRank[] = "CheckpointControllerDIVODUVIV_CHECKPOINT";
const char kStars[] = "IngameValutaControllerDIVODUVIV_INGAMEVALUTACONTROLLER";

struct Player {
    std::string folder;
    int rank;  // as the game counts it, from 0
    int stars; // to spend in the shop and on the advent day's boosters
};

// A player at each rank, so that every checkpoint's river is drawn, and one with stars enough for the shop
// and the advent.
std::vector<Player> players() {
    std::vector<Player> all{{"tutorial-done", 0, 0}};
    for (int rank = 1; rank <= 8; ++rank) all.push_back({"rank-" + std::to_string(rank + 1), rank, 0});
    all.push_back({"advent", 1, 3000});
    return all;
}

void make(const Player& player, const std::string& data) {
    storeTutorialDone(data);
    ASSERT_TRUE(eng::Store::get()->open(data));
    for (int r = 0; r < player.rank; ++r) CheckpointController::I()->ntf_newCheckpointReached();
    if (player.stars > 0) IngameValutaController::I()->ntf_earned(player.stars);
    delete CheckpointController::existing();
    delete IngameValutaController::existing();
    delete FlurryController::existing();
    delete UtilityController::existing();
    eng::Store::get()->close();
}

TEST(FixtureStoresTest, EachStoredFolderIsWhatTheGameStoresForItsPlayer) {
    const bool write = std::getenv("TOVIK_WRITE_FIXTURES") != nullptr;
    for (const Player& player : players()) {
        SCOPED_TRACE(player.folder);
        TempDir dir;
        const std::string made = dir.file("data");
        make(player, made);
        const std::string kept = TOVIK_FIXTURES_DIR "/host/" + player.folder;
        if (write) {
            std::filesystem::create_directories(kept);
            std::filesystem::copy_file(made + "/store.db", kept + "/store.db",
                                       std::filesystem::copy_options::overwrite_existing);
        }
        const std::vector<std::string> keys{kRank, kStars};
        const auto want = storedInts(made, keys), got = storedInts(kept, keys);
        EXPECT_EQ(got, want);
        EXPECT_EQ(want.at(kRank), player.rank > 0 ? player.rank : -1);
        EXPECT_EQ(want.at(kStars), player.stars > 0 ? player.stars : -1);
    }
}

} // namespace
