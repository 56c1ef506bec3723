/*
 * Checks the class that keeps an owner's variables in the store, each under a group prefix joined
 * to a name. Values go through it in two ways: written and read one at a time, or bound with Add()
 * and then moved together by Save() and Load(). The tests look at the store directly to see which
 * key was used, and set keys there to see what is read back. Each test opens the store in a
 * directory of its own and deletes the singletons afterwards.
 */
#include "game/core/Divoduviv.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "game/core/UtilityController.h"
#include "game/platform/AndroidUtility.h"
#include "runtime/engine/Store.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

class DivoduvivTest : public ::testing::Test {
protected:
    // A store that does not open ends the test here, before its body runs.
    void SetUp() override { ASSERT_TRUE(eng::Store::get()->open(dir.path())); }
    void TearDown() override {
        delete eng::Store::get();
        delete UtilityController::I();
        delete AndroidUtility::I();
    }

    eng::Store* store() { return eng::Store::get(); }

    // The stored keys in the order of their last write, read from the store file itself.
    std::vector<std::string> keysInWriteOrder() {
        std::vector<std::string> keys;
        sqlite3* db = nullptr;
        sqlite3_stmt* rows = nullptr;
        // A second, read-only connection, so looking at the keys cannot change them.
        EXPECT_EQ(sqlite3_open_v2(store()->path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key FROM store ORDER BY rowid", -1, &rows, nullptr), SQLITE_OK);
        while (sqlite3_step(rows) == SQLITE_ROW)
            keys.push_back(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)));
        sqlite3_finalize(rows);
        sqlite3_close(db);
        return keys;
    }

    TempDir dir;
};

TEST_F(DivoduvivTest, StoresUnderThePrefixFollowedDirectlyByTheName) {
    const struct {
        const char* group;
        const char* name;
        bool isBool;
        const char* key;
    } cases[] = {
        {"GameSettings", "SoundsEnabled", true, "GameSettingsSoundsEnabled"},
        {"GameSettings", "MusicEnabled", true, "GameSettingsMusicEnabled"},
        {"GameSettings", "VoiceEnabled", true, "GameSettingsVoiceEnabled"},
        {"SeasonController", "DIVODUVIV_SEASON_KEY", false, "SeasonControllerDIVODUVIV_SEASON_KEY"},
        {"TovikTypeController", "DIVODUVIV_TOVIKTYPE_KEY", false, "TovikTypeControllerDIVODUVIV_TOVIKTYPE_KEY"},
        {"IngameValutaController", "DIVODUVIV_INGAMEVALUTACONTROLLER", false,
         "IngameValutaControllerDIVODUVIV_INGAMEVALUTACONTROLLER"},
        {"MissionController", "MISSIONKEY_18", true, "MissionControllerMISSIONKEY_18"},
        {"", "bare", false, "bare"},
    };
    // Each case goes both ways. A write through the class is read from the store with a different
    // default, so a missing key would show; then the store is given a new value, which the class
    // must read back. For ints, 41 goes in and 42 comes back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Divoduviv d;
        d.setPrefix(c.group);
        if (c.isBool) {
            d.Write(c.name, false);
            EXPECT_FALSE(store()->getBool(c.key, true));
            store()->setBool(c.key, true);
            EXPECT_TRUE(d.ReadBool(c.name, false));
        } else {
            d.Write(c.name, 41);
            EXPECT_EQ(store()->getInt(c.key, 0), 41);
            store()->setInt(c.key, 42);
            EXPECT_EQ(d.ReadInt(c.name, 0), 42);
        }
    }
}

TEST_F(DivoduvivTest, TypedWritesAndReads) {
    Divoduviv d;
    d.setPrefix("Stats");
    d.Write("flag", true);
    d.Write("count", -17);
    d.Write("ratio", 0.75f);
    d.Write("name", std::string("Tovik"));
    // A string literal converts to bool more readily than to std::string, so this checks that it
    // is stored as text.
    d.Write("literal", "text");
    EXPECT_TRUE(d.ReadBool("flag", false));
    EXPECT_EQ(d.ReadInt("count", 0), -17);
    EXPECT_EQ(d.ReadFloat("ratio", 0.f), 0.75f);
    EXPECT_EQ(d.ReadString("name", ""), "Tovik");
    EXPECT_EQ(d.ReadString("literal", ""), "text");
    EXPECT_EQ(store()->getString("Statsliteral", ""), "text");
    EXPECT_EQ(d.ReadInt("never written", 9), 9);
    EXPECT_EQ(d.ReadString("never written", "def"), "def");
}

TEST_F(DivoduvivTest, SaveWritesBoolsIntsFloatsStringsEachByName) {
    bool voice = true, music = false, sounds = true;
    int m = 1, n = 2;
    float z = 3.5f, y = 4.5f;
    std::string lower = "l", upper = "U";
    Divoduviv d;
    d.setPrefix("P");
    // Bound in another order than the one expected below, so the order of saving cannot come from
    // the order of binding.
    d.Add("b", &lower);
    d.Add("A", &upper);
    d.Add("z", &z);
    d.Add("y", &y);
    d.Add("n", &n);
    d.Add("m", &m);
    d.Add("Voice", &voice);
    d.Add("Music", &music);
    d.Add("Sounds", &sounds);
    n = 20; // the value at the time of saving counts

    d.Save();

    // Types go bools, ints, floats, strings, and names sort within each, so A comes before b
    // although b was bound first.
    EXPECT_EQ(keysInWriteOrder(), (std::vector<std::string>{"PMusic", "PSounds", "PVoice", "Pm", "Pn", "Py", "Pz",
                                                             "PA", "Pb"}));
    EXPECT_FALSE(store()->getBool("PMusic", true));
    EXPECT_TRUE(store()->getBool("PVoice", false));
    EXPECT_EQ(store()->getInt("Pn", 0), 20);
    EXPECT_EQ(store()->getFloat("Pz", 0.f), 3.5f);
    EXPECT_EQ(store()->getString("PA", ""), "U");
}

// An owner with one bound variable of each type, at its initial values.
struct Owner {
    bool music = true;
    bool sounds = false;
    int count = 5;
    float ratio = 2.5f;
    std::string name = "initial";
    Divoduviv divoduviv;

    // Binds the addresses of its own members, so it must not be copied or moved while bound.
    Owner() {
        divoduviv.setPrefix("GameSettings");
        divoduviv.Add("MusicEnabled", &music);
        divoduviv.Add("SoundsEnabled", &sounds);
        divoduviv.Add("Count", &count);
        divoduviv.Add("Ratio", &ratio);
        divoduviv.Add("Name", &name);
    }
};

TEST_F(DivoduvivTest, LoadOnAnEmptyStoreKeepsTheInitialValues) {
    Owner owner;
    owner.divoduviv.Load();
    EXPECT_TRUE(owner.music);
    EXPECT_FALSE(owner.sounds);
    EXPECT_EQ(owner.count, 5);
    EXPECT_EQ(owner.ratio, 2.5f);
    EXPECT_EQ(owner.name, "initial");
    // Load() must not write the initial values back as defaults either.
    EXPECT_TRUE(keysInWriteOrder().empty());
}

TEST_F(DivoduvivTest, LoadTakesStoredValuesAndKeepsTheRest) {
    store()->setBool("GameSettingsMusicEnabled", false);
    store()->setString("GameSettingsName", "stored");
    store()->setFloat("GameSettingsRatio", -1.f);
    Owner owner;
    owner.divoduviv.Load();
    EXPECT_FALSE(owner.music);
    // Sounds and count have no stored key, so they keep what Owner set.
    EXPECT_FALSE(owner.sounds);
    EXPECT_EQ(owner.count, 5);
    EXPECT_EQ(owner.ratio, -1.f);
    EXPECT_EQ(owner.name, "stored");
}

TEST_F(DivoduvivTest, OwnersShareAValueOnlyUnderTheSameGroup) {
    Divoduviv settings, other, settingsAgain;
    settings.setPrefix("GameSettings");
    other.setPrefix("Stats");
    settingsAgain.setPrefix("GameSettings");
    settings.Write("Value", 1);
    other.Write("Value", 2);
    EXPECT_EQ(settings.ReadInt("Value", 0), 1);
    EXPECT_EQ(other.ReadInt("Value", 0), 2);
    EXPECT_EQ(settingsAgain.ReadInt("Value", 0), 1);

    // Opposite values, so loaded turns false only if the saved flag reaches it through the shared
    // key.
    bool saved = false, loaded = true;
    settings.Add("Flag", &saved);
    settingsAgain.Add("Flag", &loaded);
    settings.Save();
    settingsAgain.Load();
    EXPECT_FALSE(loaded);
}

TEST_F(DivoduvivTest, BindingANameAgainReplacesTheVariable) {
    int first = 1, second = 2;
    Divoduviv d;
    d.setPrefix("P");
    d.Add("v", &first);
    d.Add("v", &second);
    d.Save();
    EXPECT_EQ(store()->getInt("Pv", 0), 2);
    // Save() wrote 2, from the second variable; the 3 stored here must come back to it alone,
    // leaving first at 1.
    store()->setInt("Pv", 3);
    d.Load();
    EXPECT_EQ(second, 3);
    EXPECT_EQ(first, 1);
}

TEST_F(DivoduvivTest, ClearAndDestructionWriteNothing) {
    bool flag = false;
    int count = 7;
    {
        Divoduviv d;
        d.setPrefix("P");
        d.Add("flag", &flag);
        d.Add("count", &count);
        d.Clear();
        // The test itself writes this key. With nothing bound, Save() leaves it at 1 and Load()
        // does not bring that 1 into count, which stays 7.
        store()->setInt("Pcount", 1);
        d.Save();
        d.Load();
        EXPECT_EQ(count, 7);
        // Bound and changed again just before d goes out of scope: a destructor that saved would
        // add the key Pflag.
        d.Add("flag", &flag);
        flag = true;
    }
    EXPECT_EQ(keysInWriteOrder(), std::vector<std::string>{"Pcount"});
}

TEST_F(DivoduvivTest, BindingNoVariableWarnsAndIsIgnored) {
    LogCapture log;
    Divoduviv d;
    d.setPrefix("P");
    // The cast picks the bool overload; a bare nullptr would not say which pointer type is meant.
    d.Add("flag", static_cast<bool*>(nullptr));
    d.Save();
    d.Load();
    EXPECT_TRUE(log.contains("Divoduviv::Addvariable == NULL for Pflag"));
    EXPECT_TRUE(keysInWriteOrder().empty());
}

} // namespace
