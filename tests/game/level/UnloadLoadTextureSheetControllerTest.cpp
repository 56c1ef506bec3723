/*
 * Loads and unloads the texture sheets for the fish, the obstacles and the chaser, and checks what
 * a change of season or character does to them. A changed choice unloads at once but stays pending
 * until it is committed, and the load after the commit fetches the matching atlases. Unloading
 * follows a fixed order, which witness objects record in a shared journal as they are taken down.
 * The last fixture checks the weather particles, which the pause, resume and season calls start
 * and stop.
 */
#include "game/level/UnloadLoadTextureSheetController.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/core/Divoduviv.h"
#include "game/core/PelinoraTalk.h"
#include "game/core/SoundDef.h"
#include "game/level/AnimationController.h"
#include "game/level/AnimationGenerator_obstacles.h"
#include "game/level/AnimationGenerator_pelinora.h"
#include "game/level/AnimationGenerator_tovik.h"
#include "game/level/EnvironmentCtrl.h"
#include "game/level/ObstacleController.h"
#include "game/level/ObstaclesWarnings.h"
#include "game/level/ParticleController2.h"
#include "game/level/PreloadedTileMapsController.h"
#include "game/level/SeasonAndTovikLoadUnloadController.h"
#include "game/level/SeasonController.h"
#include "game/level/SeasonParticlesController.h"
#include "game/level/TextureSheet_obstacles.h"
#include "game/level/TextureSheet_pelinora.h"
#include "game/level/TextureSheet_tovik.h"
#include "game/level/TileMapBookKeeping.h"
#include "game/level/TileMapController.h"
#include "game/level/TovikTypeController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/run/EntityController.h"
#include "game/run/World.h"
#include "game/xmas/XmasController.h"
#include "runtime/engine/Layer.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/SpriteBatch.h"
#include "runtime/engine/Store.h"
#include "runtime/engine/TextureCache.h"
#include "tests/game/level/ObstacleTestSupport.h"
#include "tests/game/run/RunFixture.h"

namespace {

using Sheets = TextureSheet_obstacles;

// The season cues queued.
class CueProbe : public SoundDef {
public:
    size_t queued() const { return cues.size(); }
};

// What has been taken down so far, as seen at one moment of an unload.
std::vector<std::string> journal;

void note(const std::string& moment) {
    // The fixture's fish is the probe class, which is what makes this cast valid. It must still
    // exist at the moment noted, because its record is read on the next lines.
    const auto* fish = static_cast<CounterTovikProbe*>(TovikController::existing());
    std::string line = moment + ":";
    // Marks are added in a fixed order, so a line shows what is gone but not in which order it
    // went. The order comes from comparing one line with the next.
    auto mark = [&line](bool gone, const char* what) {
        if (gone) line += std::string(" ") + what;
    };
    bool fishGone = false;
    // The fish counts as gone once it has been told to leave; the object itself lives on.
    for (const std::string& s : fish->told()) fishGone |= s == "removeTovik";
    mark(fishGone, "fish");
    mark(EntityController::I()->getNumberOfEntities() == 0, "entities");
    mark(!ObstaclesWarnings::exists(), "warnings");
    mark(!TextureSheet_tovik::exists(), "fishSheet");
    // The sheets are asked through exists(), because I() would create the very sheet whose absence
    // is being checked.
    mark(!Sheets::exists(), "obstacleSheet");
    mark(!TextureSheet_pelinora::exists(), "chaserSheet");
    mark(!AnimationController::exists(), "animations");
    mark(TileMapBookKeeping::I()->getNumTileMaps() == 0, "script");
    journal.push_back(line);
}

// An obstacle that notes the moment of its destruction.
struct WitnessObstacle : TestObstacle {
    void onDestroy() override { note("obstacle"); }
    static Obstacle* make(OBSTACLES_TYPES::OBSTACLES_TYPE) { return new WitnessObstacle(); }
};
struct WitnessController : ObstacleController {
    // With its maker replaced, the controller builds a witness for whatever type of obstacle is
    // requested.
    WitnessController() { maker = &WitnessObstacle::make; }
};
// A sprite on a sheet that notes the moment its sheet is taken down.
struct WitnessSprite : eng::Sprite {
    // Hung on the sheet, which keeps it.
    static void hang(eng::SpriteBatch* sheet, const std::string& what) {
        WitnessSprite* s = new WitnessSprite(sheet, what);
        // The sprite is handed to the pool and then added to the sheet, so the sheet is the one
        // that keeps it and its removal ends the sprite's life.
        s->autorelease();
        sheet->addChild(s);
    }
    WitnessSprite(eng::SpriteBatch* sheet, std::string what)
        : eng::Sprite(sheet->getTexture(), eng::Rect(0, 0, 1, 1)), name(std::move(what)) {}
    void cleanup() override {
        eng::Sprite::cleanup();
        // This runs while the sheet is being taken down, when the sheet's singleton still exists.
        // For that reason a sheet is missing from its own journal line.
        note(name);
    }
    std::string name;
};

// The game layer, the world and the fish; the sheets' controller as it starts, unloaded.
class ReloadTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        journal.clear();
        // The world is made up front, since the sheets hang under its translation node.
        World::I();
        cues = new CueProbe();
    }
    void TearDown() override {
        delete UnloadLoadTextureSheetController::existing();
        delete SeasonAndTovikLoadUnloadController::existing();
        delete SeasonParticlesController::existing();
        delete ObstacleController::existing();
        delete ModalViewMessageController::existing();
        delete ObstaclesWarnings::existing();
        delete TextureSheet_tovik::existing();
        delete TextureSheet_pelinora::existing();
        delete AnimationGenerator_tovik::existing();
        delete AnimationGenerator_pelinora::existing();
        delete TileMapController::existing();
        delete EnvironmentCtrl::existing();
        delete TileMapBookKeeping::existing();
        delete PreloadedTileMapsController::existing();
        delete cues;
        // The base fixture goes last, after the controllers that were built on top of its layer
        // and fish.
        RunFixture::TearDown();
    }

    static UnloadLoadTextureSheetController* sheets() { return UnloadLoadTextureSheetController::I(); }
    // Whether the sheet's batch shows that atlas file.
    static bool shows(eng::SpriteBatch* batch, const std::string& file) {
        return batch && batch->getTexture() == eng::TextureCache::get()->find(file);
    }
    static int stored(const std::string& owner, const std::string& key) {
        Divoduviv d;
        d.setPrefix(owner);
        // -1 means that nothing was stored under the key, which keeps it apart from a stored 0.
        return d.ReadInt(key, -1);
    }
    static void store(const std::string& owner, const std::string& key, int value) {
        Divoduviv d;
        d.setPrefix(owner);
        d.Write(key, value);
    }
    int fishRemoved() const {
        int n = 0;
        // Removals are counted and not just noted, so that a second unload of the same fish would
        // show.
        for (const std::string& s : tovik->told()) n += s == "removeTovik";
        return n;
    }

    CueProbe* cues = nullptr;
};

TEST_F(ReloadTest, AStoredWinterIsCurrentAndPendingYetTheSummerAtlasesAreLoaded) {
    store("SeasonController", "DIVODUVIV_SEASON_KEY", 2);
    EXPECT_EQ(SeasonController::I()->getSeason_cur(), SEASONS::SUMMER);
    // The stored 2 shows up as the next season, while the current one is still summer. The two
    // differ, yet no update is asked for, because nobody has made a new choice.
    EXPECT_EQ(SeasonController::I()->getSeason_next(), SEASONS::WINTER);
    EXPECT_FALSE(SeasonController::I()->need_update());
    EXPECT_FALSE(sheets()->isLoaded());

    sheets()->request_load();
    EXPECT_TRUE(sheets()->isLoaded());
    eng::Node* world = World::I()->getTranslationNode();
    EXPECT_TRUE(shows(TextureSheet_tovik::I()->getSheet(), "Atlas_tovik_HD.png"));
    EXPECT_EQ(TextureSheet_tovik::I()->getSheet()->getParent(), world);
    // These three sheets move with the world. The screen-space sheet checked below hangs on the
    // game layer instead, so the camera does not carry it along.
    for (Sheets::SPRITE_SHEETS s : {Sheets::SHEET_UNDER, Sheets::SHEET_SURFACE, Sheets::SHEET_ABOVE}) {
        EXPECT_TRUE(shows(Sheets::I()->getSheet(s), "Atlas_obstacles_summer_HD.png")) << s;
        EXPECT_EQ(Sheets::I()->getSheet(s)->getParent(), world) << s;
    }
    EXPECT_EQ(Sheets::I()->getSheet(Sheets::SHEET_SCREENSPACE)->getParent(), layer);
    EXPECT_TRUE(shows(TextureSheet_pelinora::I()->getSheet(), "Atlas_pelinora_tovik_summer_HD.png"));
    EXPECT_EQ(TextureSheet_pelinora::I()->getSheet()->getParent(), world);
}

TEST_F(ReloadTest, OnlyAChangedSeasonUnloadsAndTogglesTheSeasonSounds) {
    sheets()->request_load();
    // Summer is already the chosen season, so this must neither unload the sheets nor queue a
    // sound.
    SeasonController::I()->setSeason_next(SEASONS::SUMMER);
    EXPECT_TRUE(sheets()->isLoaded());
    EXPECT_EQ(fishRemoved(), 0);
    EXPECT_EQ(cues->queued(), 0u);

    SeasonController::I()->setSeason_next(SEASONS::AUTOMN);
    EXPECT_FALSE(sheets()->isLoaded());
    EXPECT_EQ(fishRemoved(), 1);
    EXPECT_EQ(cues->queued(), 1u);
    EXPECT_TRUE(SeasonController::I()->need_update());
    // A pending choice is not stored yet; -1 shows that the key is still unwritten. The value 1
    // appears only after the commit below.
    EXPECT_EQ(stored("SeasonController", "DIVODUVIV_SEASON_KEY"), -1);

    SeasonController::I()->ntf_did_update();
    EXPECT_FALSE(SeasonController::I()->need_update());
    EXPECT_EQ(stored("SeasonController", "DIVODUVIV_SEASON_KEY"), 1);
}

TEST_F(ReloadTest, ANewCharacterUnloadsAtOnceAndLoadsItsAtlasAfterTheCommit) {
    sheets()->request_load();
    TovikTypeController::I()->setType_next(TOVIKTYPE::DAROR);
    EXPECT_FALSE(sheets()->isLoaded());
    EXPECT_FALSE(TextureSheet_tovik::exists());
    EXPECT_EQ(TovikTypeController::I()->getType_next(), TOVIKTYPE::DAROR);
    // Between the choice and the commit the two values differ: the new character is next and the
    // old one is still current.
    EXPECT_EQ(TovikTypeController::I()->getType_cur(), TOVIKTYPE::TOVIK);
    // Asking does not use up the pending change, so the question can be repeated until the commit.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(SeasonAndTovikLoadUnloadController::I()->need_update());

    SeasonAndTovikLoadUnloadController::I()->ntf_did_update();
    EXPECT_FALSE(SeasonAndTovikLoadUnloadController::I()->need_update());
    EXPECT_EQ(stored("TovikTypeController", "DIVODUVIV_TOVIKTYPE_KEY"), 1);
    // The load comes after the commit because atlases are chosen by the current character. The
    // chaser's atlas depends on the character too, so both change together.
    sheets()->request_load();
    EXPECT_TRUE(shows(TextureSheet_tovik::I()->getSheet(), "Atlas_pingy_HD.png"));
    EXPECT_TRUE(shows(TextureSheet_pelinora::I()->getSheet(), "Atlas_pelinora_daror_summer_HD.png"));
    // Choosing the same character again does nothing.
    TovikTypeController::I()->setType_next(TOVIKTYPE::DAROR);
    EXPECT_TRUE(sheets()->isLoaded());
}

TEST_F(ReloadTest, EitherPendingChangeAsksForAnUpdate) {
    const struct {
        bool type, season, asked;
    } rows[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.type) + std::to_string(row.season));
        // Both controllers are made anew for each row. No row commits its change, so nothing is
        // stored that could reach the next one.
        delete TovikTypeController::existing();
        delete SeasonController::existing();
        if (row.type) TovikTypeController::I()->setType_next(TOVIKTYPE::DAROR);
        if (row.season) SeasonController::I()->setSeason_next(SEASONS::WINTER);
        EXPECT_EQ(SeasonAndTovikLoadUnloadController::I()->need_update(), row.asked);
    }
}

TEST_F(ReloadTest, TheAdventModeCommitsAPendingWinterWithoutStoringItButStoresTheCharacter) {
    store("SeasonController", "DIVODUVIV_SEASON_KEY", 1);
    XmasController::I()->setActive(true);
    SeasonController::I()->setSeason_next(SEASONS::WINTER);
    TovikTypeController::I()->setType_next(TOVIKTYPE::DAROR);
    SeasonAndTovikLoadUnloadController::I()->ntf_did_update();
    EXPECT_FALSE(SeasonController::I()->need_update());
    EXPECT_EQ(SeasonController::I()->getSeason_next(), SEASONS::WINTER);
    // The value stored before the advent mode is still there, so the earlier season choice is not
    // overwritten by the winter of that mode. The character has no such exception and is stored as
    // usual.
    EXPECT_EQ(stored("SeasonController", "DIVODUVIV_SEASON_KEY"), 1);
    EXPECT_EQ(stored("TovikTypeController", "DIVODUVIV_TOVIKTYPE_KEY"), 1);
    // The advent art is the summer one too.
    sheets()->request_load();
    EXPECT_TRUE(shows(Sheets::I()->getSheet(Sheets::SHEET_SURFACE), "Atlas_obstacles_summer_HD.png"));
}

// A run started again keeps the atlases its art still needs, as the same textures, and lets go of the others
// at its load; a plain unload lets go of them all.
TEST_F(ReloadTest, AnUnloadKeepingTheAtlasesGivesTheSameOnesBackAndLetsGoOfTheRest) {
    eng::TextureCache* cache = eng::TextureCache::get();
    sheets()->request_load();
    eng::Texture* fish = TextureSheet_tovik::I()->getSheet()->getTexture();
    eng::Texture* chaser = TextureSheet_pelinora::I()->getSheet()->getTexture();
    eng::Texture* obstacles = Sheets::I()->getSheet(Sheets::SHEET_SURFACE)->getTexture();
    sheets()->request_unload_keeping_atlases();
    EXPECT_FALSE(sheets()->isLoaded());
    EXPECT_FALSE(TextureSheet_tovik::exists());
    // The sheet is gone but the cache still holds its texture. Comparing pointers shows that it is
    // the same object and not a second load of the same file.
    EXPECT_EQ(cache->find("Atlas_tovik_HD.png"), fish);
    sheets()->request_load();
    EXPECT_EQ(TextureSheet_tovik::I()->getSheet()->getTexture(), fish);
    EXPECT_EQ(TextureSheet_pelinora::I()->getSheet()->getTexture(), chaser);
    EXPECT_EQ(Sheets::I()->getSheet(Sheets::SHEET_SURFACE)->getTexture(), obstacles);

    // The other character, chosen before the last load, becomes current only after this unload.
    TovikTypeController::I()->setType_next(TOVIKTYPE::DAROR);
    sheets()->request_load();
    // Choosing the character unloaded everything without keeping the atlases, so the texture has
    // to be read again here. The load above took place before the commit and still used the old
    // character.
    obstacles = Sheets::I()->getSheet(Sheets::SHEET_SURFACE)->getTexture();
    sheets()->request_unload_keeping_atlases();
    // The commit falls between the unload and the load. The fish and chaser atlases kept for the
    // old character are then no longer needed and are let go at the load, while the obstacle atlas
    // depends on the season and stays the same.
    SeasonAndTovikLoadUnloadController::I()->ntf_did_update();
    sheets()->request_load();
    EXPECT_EQ(cache->find("Atlas_tovik_HD.png"), nullptr);
    EXPECT_EQ(cache->find("Atlas_pelinora_tovik_summer_HD.png"), nullptr);
    EXPECT_TRUE(shows(TextureSheet_tovik::I()->getSheet(), "Atlas_pingy_HD.png"));
    EXPECT_EQ(Sheets::I()->getSheet(Sheets::SHEET_SURFACE)->getTexture(), obstacles);

    sheets()->request_unload_keeping_atlases();
    // The sheets are already down here, yet the request still has work to do: it releases the
    // atlases that the unload before it had kept.
    sheets()->request_unload();
    EXPECT_EQ(cache->find("Atlas_pingy_HD.png"), nullptr);
    EXPECT_EQ(cache->find("Atlas_obstacles_summer_HD.png"), nullptr);
}

TEST_F(ReloadTest, EachRequestActsOnlyFromTheOtherState) {
    // Nothing is loaded yet, so the fish must not be told to leave.
    sheets()->request_unload();
    EXPECT_EQ(fishRemoved(), 0);
    sheets()->request_load();
    // A second load in a row must not add another set of batches, which the counts below would
    // show.
    sheets()->request_load();
    // One batch for the fish, three obstacle layers and the chaser in the world; one on the game layer.
    EXPECT_EQ(World::I()->getTranslationNode()->getChildren().size(), 5u);
    EXPECT_EQ(layer->getChildren().size(), 3u); // the in-game GUI, the world and the screen-space sheet
    sheets()->request_unload();
    sheets()->request_unload();
    // Two unloads in a row tell the fish to leave once.
    EXPECT_EQ(fishRemoved(), 1);
    EXPECT_TRUE(World::I()->getTranslationNode()->getChildren().empty());
    sheets()->request_load();
    EXPECT_EQ(World::I()->getTranslationNode()->getChildren().size(), 5u);
}

TEST_F(ReloadTest, TheUnloadTakesDownTheDrawnThingsBeforeTheSheetsAndTheAnimationsAndScriptAfterThem) {
    sheets()->request_load();
    // The animation controller has to exist beforehand, or the journal would list it as gone from
    // the first line.
    AnimationController::I();
    // The regular controller is removed so that the witness controller, on being created, takes
    // its place as the one that I() returns.
    delete ObstacleController::existing();
    new WitnessController();
    ObstacleController::I()->request_create(OBSTACLES_TYPES::OBSTACLES_ROCK, eng::Point());
    // The warnings must exist before the unload, or their mark in the journal would prove nothing.
    // The entity and the archived stage below are there for the same reason.
    ASSERT_TRUE(ObstaclesWarnings::exists());
    EntityController::I()->request_spawnEntity(ENTITY_TYPES::ET_TUTORIAL_AGAIN, 0, "", 0, 0, 0, 0, 0);
    TileMapBookKeeping::I()->prepareTileMapContainer("stage");
    TileMapBookKeeping::I()->archiveTileMapContainer();
    WitnessSprite::hang(TextureSheet_tovik::I()->getSheet(), "fishSheet");
    WitnessSprite::hang(Sheets::I()->getSheet(Sheets::SHEET_SURFACE), "obstacleSheet");
    WitnessSprite::hang(TextureSheet_pelinora::I()->getSheet(), "chaserSheet");

    sheets()->request_unload();
    note("after");
    // Each line lists what was already gone when that witness was taken down. The obstacle sees
    // the fish gone but the entities and warnings still there; the three sheets follow one by one.
    // The animations and the script appear only in the last line, so they outlast the chaser's
    // sheet.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "obstacle: fish",
                           "fishSheet: fish entities warnings",
                           "obstacleSheet: fish entities warnings fishSheet",
                           "chaserSheet: fish entities warnings fishSheet obstacleSheet",
                           "after: fish entities warnings fishSheet obstacleSheet chaserSheet animations script",
                       }));
    // The obstacle controller itself survives the unload, with its obstacles removed.
    EXPECT_EQ(ObstacleController::I()->getNumberOfObstacles(), 0);
}

// Autumn and winter weather build nothing to see; their holders are what is kept.
class WeatherTest : public ReloadTest {
protected:
    static SeasonParticlesController* weather() { return SeasonParticlesController::I(); }
    static size_t holders() { return ParticleController2::I()->getSystems().size(); }
};

TEST_F(WeatherTest, TheAdventModeSnowsOnceAndStopsTheLeaves) {
    weather()->start_particles_automn();
    ASSERT_NE(weather()->getAutomnSystem(), nullptr);
    EXPECT_EQ(holders(), 1u);
    XmasController::I()->setActive(true);
    // Resuming in the advent mode stops the leaves and starts the snow. A second resume must find
    // the snow running and keep it, which the unchanged pointer shows.
    weather()->ntf_resumeGame();
    EXPECT_EQ(weather()->getAutomnSystem(), nullptr);
    ParticleSys* snow = weather()->getWinterSystem();
    ASSERT_NE(snow, nullptr);
    weather()->ntf_resumeGame();
    EXPECT_EQ(weather()->getWinterSystem(), snow);
    // The leaves' holder was let go: the controller deletes it; the snow's is kept.
    ParticleController2::I()->update();
    ParticleController2::I()->update();
    EXPECT_EQ(ParticleController2::I()->getSystems(), std::vector<ParticleSys*>{snow});

    // Pausing forgets the snow at once, but its holder stays in the particle controller until that
    // controller's next update.
    weather()->ntf_gamePaused();
    EXPECT_EQ(weather()->getWinterSystem(), nullptr);
    ParticleController2::I()->update();
    EXPECT_EQ(holders(), 0u);
}

TEST_F(WeatherTest, SummerHasNoWeatherWhateverTheStoredSeason) {
    store("SeasonController", "DIVODUVIV_SEASON_KEY", 1);
    weather()->start_particles_automn();
    weather()->start_particles_winter();
    // The second start finds the winter system already there and adds no holder, so the count is
    // two: one for autumn and one for winter.
    weather()->start_particles_winter();
    EXPECT_EQ(holders(), 2u);
    // Even with winter passed in, the call stops both systems and starts neither.
    weather()->ntf_load_season(SEASONS::WINTER);
    EXPECT_EQ(weather()->getAutomnSystem(), nullptr);
    EXPECT_EQ(weather()->getWinterSystem(), nullptr);
    weather()->start_particles_winter();
    weather()->removeAll();
    // The update after the removal must not bring the snow back.
    weather()->update();
    EXPECT_EQ(weather()->getWinterSystem(), nullptr);
}

} // namespace
