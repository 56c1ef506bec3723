/*
 * Checks a key-value store kept in an SQLite file: typed values, batches, and what survives
 * damage, a full disk or a killed process. The store is one shared object, so each test deletes it
 * at the end and the next one starts with a new one. Most failure tests follow one path: write
 * values, close so that the file is complete, alter its bytes or rows, open again, then check the
 * values together with the warnings logged. Tests that kill a process fork a child to do the
 * writing, and fork only while the parent's store is closed, because an SQLite connection must not
 * be carried across a fork.
 */
#include "runtime/engine/Store.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "runtime/android/Log.h"
#include "tests/support/FullDisk.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
    // A file that cannot be opened reads as an empty string, so comparing with non-empty content
    // also proves that the file exists.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::string& path, const std::string& bytes) {
    // Old content is replaced entirely. The temporary stream closes at the end of the statement,
    // so the bytes are in the file when the function returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store()->open(dir.path())); }
    // TearDown runs before the fixture's members are destroyed, so the store lets go of its file
    // while the folder object still exists.
    void TearDown() override { delete eng::Store::get(); }

    eng::Store* store() { return eng::Store::get(); }
    std::string storeFile() const { return dir.file(eng::Store::kFileName); }
    // A failed ASSERT in here leaves only this helper; the calling test runs on with the failure
    // recorded.
    void reopen() {
        store()->close();
        ASSERT_TRUE(store()->open(dir.path()));
    }

    TempDir dir;
};

TEST_F(StoreTest, OpenCreatesTheFileInTheFolder) {
    EXPECT_TRUE(store()->isOpen());
    EXPECT_EQ(store()->path(), storeFile());
    EXPECT_TRUE(fs::exists(storeFile()));
    store()->close();
    EXPECT_FALSE(store()->isOpen());
    EXPECT_EQ(store()->path(), "");
}

TEST_F(StoreTest, OpenMakesAMissingFolder) {
    const std::string nested = dir.file("a/b");
    // SetUp has already opened the store in another folder, so this also covers opening while
    // open: the path moves to the new file.
    ASSERT_TRUE(store()->open(nested));
    EXPECT_EQ(store()->path(), nested + "/" + eng::Store::kFileName);
}

TEST_F(StoreTest, TypedValuesRoundTripAndSurviveReopening) {
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0}, {"negative", -42}, {"max", INT_MAX}, {"min", INT_MIN}, {"big", 1234567890}};
    const std::vector<std::pair<std::string, float>> floats = {{"tenth", 0.1f},
                                                               {"max", std::numeric_limits<float>::max()},
                                                               {"tiny", std::numeric_limits<float>::denorm_min()},
                                                               {"minusInf", -std::numeric_limits<float>::infinity()},
                                                               {"negative", -2.5f}};
    // The string with a NUL is built with an explicit length of 3, as a plain literal would stop
    // after "a". It shows that values are stored by length and not up to the first zero byte.
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"empty", ""},
        {"utf8", "Fl\xC3\xBC" "sse \xE2\x80\x94 \xF0\x9F\x90\x9F"},
        {"quotes", "it's \"quoted\"; DROP TABLE store; --"},
        {"odd bytes", "\x01\x7F\xFF\xFE\x80 \\ %s %n"},
        {"with NUL", std::string("a\0b", 3)},
        {"long", std::string(100000, 'x')}};
    for (const auto& [key, value] : ints) store()->setInt("i." + key, value);
    for (const auto& [key, value] : floats) store()->setFloat("f." + key, value);
    for (const auto& [key, value] : strings) store()->setString("s." + key, value);
    store()->setBool("b.true", true);
    store()->setBool("b.false", false);
    // NaN compares unequal even to itself, so it cannot sit in the table checked with EXPECT_EQ
    // and is tested with isnan instead.
    store()->setFloat("f.nan", std::numeric_limits<float>::quiet_NaN());

    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "before reopening" : "after reopening");
        // The defaults 7, 7.f and "def" occur in none of the tables, so a lost value cannot pass
        // as a stored one. The bool defaults are the opposite of what was stored for the same
        // reason.
        for (const auto& [key, value] : ints) EXPECT_EQ(store()->getInt("i." + key, 7), value) << key;
        for (const auto& [key, value] : floats) EXPECT_EQ(store()->getFloat("f." + key, 7.f), value) << key;
        for (const auto& [key, value] : strings) EXPECT_EQ(store()->getString("s." + key, "def"), value) << key;
        EXPECT_TRUE(store()->getBool("b.true", false));
        EXPECT_FALSE(store()->getBool("b.false", true));
        EXPECT_TRUE(std::isnan(store()->getFloat("f.nan", 7.f)));
        // Reopening at the end of the first pass makes the second one read from the file.
        reopen();
    }
}

TEST_F(StoreTest, MissingKeysAnswerTheDefault) {
    LogCapture log;
    EXPECT_TRUE(store()->getBool("missing", true));
    EXPECT_FALSE(store()->getBool("missing", false));
    EXPECT_EQ(store()->getInt("missing", -3), -3);
    EXPECT_EQ(store()->getFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(store()->getString("missing", "fallback"), "fallback");
    // A missing key is an ordinary answer and logs nothing, unlike a key stored with another type.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(StoreTest, ASetReplacesTheValueAndItsType) {
    store()->setInt("key", 1);
    store()->setInt("key", 2);
    EXPECT_EQ(store()->getInt("key", 0), 2);
    store()->setString("key", "text");
    EXPECT_EQ(store()->getString("key", ""), "text");
}

TEST_F(StoreTest, AValueOfAnotherTypeAnswersTheDefaultWithAWarning) {
    store()->setInt("count", 5);
    LogCapture log;
    // Three reads follow but only two of them ask for a wrong type, hence two warnings. The int
    // read in between shows that the failed reads left the value alone.
    EXPECT_FALSE(store()->getBool("count", false));
    EXPECT_EQ(store()->getString("count", "none"), "none");
    EXPECT_EQ(store()->getInt("count", 0), 5);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].tag, "engine");
    EXPECT_EQ(log.lines()[0].priority, droid::Log::Warn);
    EXPECT_TRUE(log.contains("\"count\" is stored as int, not bool"));
}

TEST_F(StoreTest, KeysAreExactByteStrings) {
    store()->setInt("Key", 1);
    store()->setInt("key", 2);
    // The trailing space makes a third key, just as the capital letter does: keys are neither
    // trimmed nor folded. The empty key was never set, so it answers the default.
    store()->setInt("key ", 3);
    EXPECT_EQ(store()->getInt("Key", 0), 1);
    EXPECT_EQ(store()->getInt("key", 0), 2);
    EXPECT_EQ(store()->getInt("key ", 0), 3);
    EXPECT_EQ(store()->getInt("", 9), 9);
}

// The value the file holds for the key as another connection reads it; -1 when it holds none.
int committedInt(const std::string& file, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_stmt* query = nullptr;
    int value = -1;
    // Read-only mode cannot create a file that is missing. SQLite may hand back a connection even
    // when opening fails, so the cleanup below runs on every path; finalizing or closing a null
    // handle does nothing.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM store WHERE key = ?1", -1, &query, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(query) == SQLITE_ROW) value = sqlite3_column_int(query, 0);
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return value;
}

// The store opened again inside a batch: the old batch's end must neither commit the next batch's sets early
// nor leave that one a false warning.
TEST_F(StoreTest, ABatchOfAnEarlierOpeningEndsNothingOfTheNext) {
    // Held by pointer so that it can end in the middle of the next batch; two scoped objects would
    // always end in reverse order.
    auto earlier = std::make_unique<eng::Store::Batch>(store());
    store()->setInt("old", 1);
    // Closing the connection with its transaction still open rolls it back, so "old" never reaches
    // the file.
    reopen();
    LogCapture log;
    {
        eng::Store::Batch next(store());
        store()->setInt("new", 2);
        earlier.reset();
        // A second connection sees only what is committed, while the store itself would already
        // answer 2 for its own uncommitted set.
        EXPECT_EQ(committedInt(storeFile(), "new"), -1) << "committed before its batch ended";
    }
    EXPECT_EQ(committedInt(storeFile(), "new"), 2);
    EXPECT_EQ(committedInt(storeFile(), "old"), -1) << "its connection closed before the batch ended";
    // The text after << is evaluated only when the check fails, and then at least one line exists,
    // so taking the first is valid.
    EXPECT_TRUE(log.lines().empty()) << log.texts()[0];
}

// Before any open the values live in memory, with one warning; nothing reaches a file.
TEST(StoreBeforeOpenTest, WorksInMemoryWithOneWarning) {
    LogCapture log;
    eng::Store* store = eng::Store::get();
    // Both sets happen without a file, yet only one warning may appear: it is given once and not
    // for each call.
    store->setInt("a", 1);
    store->setString("b", "two");
    EXPECT_EQ(store->getInt("a", 0), 1);
    EXPECT_EQ(store->getString("b", ""), "two");
    EXPECT_FALSE(store->isOpen());
    EXPECT_EQ(store->path(), "");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].tag, "engine");
    EXPECT_EQ(log.lines()[0].priority, droid::Log::Warn);
    EXPECT_TRUE(log.contains("in memory"));
    // There is no fixture here to clean up, so the shared store is deleted by hand; otherwise its
    // in-memory values would still be there for the next test.
    delete eng::Store::get();
}

// Unlike StoreTest, nothing is opened in advance, so that a test can first put a damaged or
// foreign file in place.
class StoreFailureTest : public ::testing::Test {
protected:
    void TearDown() override { delete eng::Store::get(); }
    TempDir dir;
};

TEST_F(StoreFailureTest, AnUnusableFolderOrFileAnswersFalseWithAWarning) {
    writeFile(dir.file("plain"), "not a folder");
    // Creates a folder that bears the store file's own name. The data folder itself is usable, and
    // it is the opening of the database that fails.
    fs::create_directories(dir.file("taken/") + eng::Store::kFileName);
    const struct {
        const char* what;
        std::string folder;
        const char* message;
    } cases[] = {
        {"under a regular file", dir.file("plain/sub"), "cannot use the data folder"},
        {"a regular file", dir.file("plain"), "cannot use the data folder"},
        {"no folder", "", "no folder given"},
        {"the store file is a folder", dir.file("taken"), "cannot open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        // The same store object goes through all the cases, so each refusal must also leave it fit
        // for another open.
        EXPECT_FALSE(eng::Store::get()->open(c.folder));
        EXPECT_FALSE(eng::Store::get()->isOpen());
        EXPECT_EQ(eng::Store::get()->path(), "");
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].priority, droid::Log::Warn);
        EXPECT_TRUE(log.contains(c.message)) << log.texts()[0];
    }
    EXPECT_EQ(readFile(dir.file("plain")), "not a folder");
    // A failed open leaves a working store in memory rather than a crash.
    LogCapture log;
    eng::Store::get()->setInt("k", 4);
    EXPECT_EQ(eng::Store::get()->getInt("k", 0), 4);
    EXPECT_TRUE(log.contains("in memory"));
}

// Writes a real store and returns the first half of its bytes. Closing first matters: SQLite then
// moves the log into the main file, so the bytes read are the whole database. A second call on the
// same folder sets the same keys again.
std::string truncatedDatabase(const TempDir& scratch) {
    eng::Store* store = eng::Store::get();
    EXPECT_TRUE(store->open(scratch.path()));
    for (int i = 0; i < 2000; ++i) store->setString("key" + std::to_string(i), "value " + std::to_string(i));
    store->close();
    const std::string bytes = readFile(scratch.file(eng::Store::kFileName));
    // Makes sure that the file spans several pages, so that cutting it in half really removes some
    // of them.
    EXPECT_GT(bytes.size(), 20000u);
    return bytes.substr(0, bytes.size() / 2);
}

TEST_F(StoreFailureTest, ADamagedFileIsKeptAsideAndAFreshStoreBegins) {
    // The fixed seed gives the same garbage on every run, so a failure can be repeated.
    std::mt19937 noise(7);
    std::string garbage(5000, '\0');
    for (char& c : garbage) c = static_cast<char>(noise());
    TempDir scratch;
    // An SQLite header takes 100 bytes, so the cut at 60 ends inside it, while the cut at half
    // leaves the header whole and loses later pages.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"garbage", garbage},
        {"text", "hello, this is not a database"},
        {"a truncated database", truncatedDatabase(scratch)},
        {"a database cut inside its header", truncatedDatabase(scratch).substr(0, 60)},
        {"a single byte", "S"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder of its own for each case keeps the ".damaged" name free; in a shared one the
        // second case would get a numbered name.
        TempDir data;
        const std::string file = data.file(eng::Store::kFileName);
        writeFile(file, c.bytes);
        LogCapture log;
        ASSERT_TRUE(eng::Store::get()->open(data.path()));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].priority, droid::Log::Warn);
        EXPECT_TRUE(log.contains("is damaged")) << log.texts()[0];
        // The damaged bytes must be kept exactly as they were, not repaired or shortened.
        EXPECT_EQ(readFile(file + ".damaged"), c.bytes);

        // "key1" was written to the truncated databases, so getting the default shows that the new
        // store starts empty and takes nothing over from the damaged file.
        EXPECT_EQ(eng::Store::get()->getString("key1", "fresh"), "fresh");
        eng::Store::get()->setInt("after", 11);
        eng::Store::get()->close();
        log.clear();
        // The second open must be silent: the damage was dealt with once, and the new file is an
        // ordinary store.
        ASSERT_TRUE(eng::Store::get()->open(data.path()));
        EXPECT_EQ(eng::Store::get()->getInt("after", 0), 11);
        EXPECT_TRUE(log.lines().empty());
        eng::Store::get()->close();
    }
}

TEST_F(StoreFailureTest, EveryDamagedFileIsKeptUnderItsOwnNameWithItsLog) {
    const std::string file = dir.file(eng::Store::kFileName);
    // The first file takes the plain suffix, and later ones count up from 1 because the earlier
    // names are taken. Nothing set aside is overwritten.
    const std::string names[] = {".damaged", ".damaged.1", ".damaged.2"};
    for (int round = 0; round < 3; ++round) {
        writeFile(file, "garbage " + std::to_string(round));
        writeFile(file + "-wal", "log " + std::to_string(round));
        ASSERT_TRUE(eng::Store::get()->open(dir.path()));
        eng::Store::get()->close();
    }
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(readFile(file + names[round]), "garbage " + std::to_string(round));
        // The "-wal" ending comes after the whole new name, for instance ".damaged.1-wal", so that
        // each kept file and its log still pair up the way SQLite names them.
        EXPECT_EQ(readFile(file + names[round] + "-wal"), "log " + std::to_string(round));
    }
}

// A store whose last sets sit only in its log, as a killed process leaves it.
void writeWithoutClosing(const std::string& folder) {
    // The child leaves through _exit, which runs no destructors. Its connection is never closed,
    // so SQLite does not move the log into the main file and delete it.
    const pid_t child = fork();
    if (child == 0) {
        if (!eng::Store::get()->open(folder)) _exit(1);
        for (int i = 0; i < 20; ++i) eng::Store::get()->setInt("k" + std::to_string(i), i);
        _exit(0);
    }
    // Starting from 1 makes a failed waitpid count as a failure too. Status 0 means that the child
    // ended by itself with exit code 0.
    int status = 1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0);
}

TEST_F(StoreFailureTest, AMainFileCutInsideItsHeaderBesideItsLogIsDamage) {
    // The header is 100 bytes long, so 99 is the longest cut that still falls inside it. With 0
    // bytes kept, only the log beside the file tells damage from a new store.
    for (size_t kept : {0u, 1u, 99u}) {
        SCOPED_TRACE(std::to_string(kept) + " bytes kept");
        TempDir data;
        const std::string file = data.file(eng::Store::kFileName);
        writeWithoutClosing(data.path());
        // The log is read before the open, because the open moves it aside and starts a new store
        // under the old name.
        const std::string log = readFile(file + "-wal");
        ASSERT_GT(log.size(), 0u);
        const std::string cut = readFile(file).substr(0, kept);
        writeFile(file, cut);
        LogCapture warnings;
        ASSERT_TRUE(eng::Store::get()->open(data.path()));
        ASSERT_EQ(warnings.lines().size(), 1u);
        EXPECT_TRUE(warnings.contains("is damaged")) << warnings.texts()[0];
        EXPECT_EQ(readFile(file + ".damaged"), cut);
        EXPECT_EQ(readFile(file + ".damaged-wal"), log);
        // "k3" was among the sets in the log. It reads as missing because the log is set aside
        // with its main file and not replayed into the new one.
        EXPECT_EQ(eng::Store::get()->getInt("k3", -1), -1);
        eng::Store::get()->close();
    }
}

TEST_F(StoreFailureTest, AnEmptyMainFileWithoutALogIsANewStore) {
    writeFile(dir.file(eng::Store::kFileName), "");
    // A log of zero length counts as no log. Together with the case of 0 bytes kept above, this
    // draws the line between a new store and a damaged one.
    writeFile(dir.file(eng::Store::kFileName) + "-wal", "");
    LogCapture warnings;
    ASSERT_TRUE(eng::Store::get()->open(dir.path()));
    EXPECT_TRUE(warnings.lines().empty());
    EXPECT_FALSE(fs::exists(dir.file(eng::Store::kFileName) + ".damaged"));
}

// Runs SQL on the store file behind the store's back.
void alterFile(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // sqlite3_open creates the file when there is none, which other tests use to build a database
    // from nothing.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // The error text stays null on success, and sqlite3_free accepts null. The conditional is
    // there because a null char pointer must not be streamed.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

TEST_F(StoreFailureTest, ARowThatFailsItsChecksumReadsAsMissingAndTheOthersStay) {
    const std::string file = dir.file(eng::Store::kFileName);
    const std::string marker = "the value of b, long enough to find in the file";
    // Each case names the one key that must fail. Changes made in SQL leave the database well
    // formed, so only the row's checksum can reveal them.
    struct Case {
        const char* what;
        std::string sql; // empty: a byte of the marker is changed in the file itself
        const char* key;
    } cases[] = {
        {"a byte of a text changed in the file", "", "b"},
        {"a number changed", "UPDATE store SET value = 6 WHERE key = 'i'", "i"},
        {"a kind changed", "UPDATE store SET kind = 3 WHERE key = 'i'", "i"},
        {"a key changed", "UPDATE store SET key = 'j' WHERE key = 'i'", "j"},
        {"the checksum lost", "UPDATE store SET sum = NULL WHERE key = 'f'", "f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Store* store = eng::Store::get();
        ASSERT_TRUE(store->open(dir.path()));
        store->setString("b", marker);
        store->setInt("i", 5);
        store->setFloat("f", 2.5f);
        store->setBool("t", true);
        store->close();
        if (c.sql.empty()) {
            std::string bytes = readFile(file);
            const size_t at = bytes.find(marker);
            ASSERT_NE(at, std::string::npos);
            // Byte 4 of the marker is the 'v' of "value", and flipping its lowest bit makes it
            // 'w'. The length stays the same, so the database structure remains valid and only the
            // text is wrong.
            bytes[at + 4] ^= 0x01;
            writeFile(file, bytes);
        } else {
            alterFile(file, c.sql);
        }
        LogCapture log;
        ASSERT_TRUE(store->open(dir.path()));
        const std::string key = c.key;
        EXPECT_EQ(store->getString("b", "none"), key == "b" ? "none" : marker);
        // Exactly one key is bad in each case: when it is "b" or "f", the int must still read 5.
        // In the "j" case the renamed row is asked for by its new name, where the checksum no
        // longer fits.
        EXPECT_EQ(store->getInt(key == "j" ? "j" : "i", -1), key == "b" || key == "f" ? 5 : -1);
        EXPECT_EQ(store->getFloat("f", -1.f), key == "f" ? -1.f : 2.5f);
        EXPECT_TRUE(store->getBool("t", false));
        // Four reads give one warning, so the intact rows were read without complaint. For the
        // changed kind, the warning must be about the checksum and not about a type mismatch.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].priority, droid::Log::Warn);
        EXPECT_TRUE(log.contains("\"" + key + "\" fails its checksum")) << log.texts()[0];
        // Setting the key again heals it.
        store->setInt(key, 9);
        EXPECT_EQ(store->getInt(key, -1), 9);
        store->close();
        // The healed file is removed so that the next case starts from a store that was never
        // altered.
        fs::remove(file);
    }
}

// Random bytes of a closed store file changed: every value must come back as written or as the default,
// never as something else, and never as the default without a warning.
TEST_F(StoreFailureTest, RandomDamageNeverGivesAWrongValueNorLosesOneSilently) {
    std::mt19937 noise(11);
    const std::string file = dir.file(eng::Store::kFileName);
    int wrong = 0, silentLosses = 0, damagedRounds = 0;
    for (int round = 0; round < 300; ++round) {
        eng::Store* store = eng::Store::get();
        ASSERT_TRUE(store->open(dir.path()));
        for (int i = 0; i < 30; ++i) {
            store->setInt("int" + std::to_string(i), 1000 + i);
            store->setString("text" + std::to_string(i), "text number " + std::to_string(i));
            store->setFloat("float" + std::to_string(i), 0.5f + i);
        }
        store->close();
        std::string bytes = readFile(file);
        // Changes one to four bytes at random places. The mask runs from 1 to 255 and is never 0,
        // so each single hit really alters its byte.
        for (unsigned n = 1 + noise() % 4; n > 0; --n) bytes[noise() % bytes.size()] ^= static_cast<char>(1 + noise() % 255);
        writeFile(file, bytes);
        LogCapture log;
        if (!store->open(dir.path())) continue;
        int lost = 0;
        for (int i = 0; i < 30; ++i) {
            // The defaults lie outside what was written: ints are 1000 to 1029, floats 0.5 to
            // 29.5, and no text is empty. A default therefore always means a lost value, and
            // anything else that differs is a wrong one.
            const int number = store->getInt("int" + std::to_string(i), -1);
            const std::string text = store->getString("text" + std::to_string(i), "");
            const float real = store->getFloat("float" + std::to_string(i), -1.f);
            wrong += number != -1 && number != 1000 + i;
            wrong += !text.empty() && text != "text number " + std::to_string(i);
            wrong += real != -1.f && real != 0.5f + i;
            lost += (number == -1) + text.empty() + (real == -1.f);
        }
        // Counts rounds, not values: a round is a silent loss when at least one value is gone and
        // the log holds nothing at all.
        silentLosses += lost > 0 && log.lines().empty();
        damagedRounds += !log.lines().empty();
        store->close();
        // Removing a file that does not exist is no error for fs::remove, so the list can name
        // every possible leftover. The next round starts with an empty folder and a free
        // ".damaged" name.
        for (const char* leftover : {"", ".damaged", ".damaged-wal", "-wal", "-shm"}) fs::remove(file + leftover);
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(silentLosses, 0);
    // Guards the test itself: if the random changes rarely hit anything that matters, the two zero
    // counts above would prove little.
    EXPECT_GT(damagedRounds, 100);
}

// A value too large for the page cache is written out while the batch runs; on a full disk that fails and
// SQLite ends the transaction itself. The batch's later sets must not be written on their own.
TEST_F(StoreFailureTest, ABatchWhoseSetMeetsAFullDiskKeepsNoneOfItsSets) {
    FullDisk disk;
    eng::Store* store = eng::Store::get();
    ASSERT_TRUE(store->open(dir.path()));
    // Both values are saved before the batch, so 1 is what has to come back if the batch is
    // dropped as a whole.
    store->setInt("a", 1);
    store->setInt("c", 1);
    LogCapture log;
    {
        eng::Store::Batch batch(store);
        store->setInt("a", 2);
        disk.fill(true);
        // 16 << 20 is 16777216 bytes, which forces pages out to the disk before the batch ends.
        store->setString("large", std::string(16 << 20, 'x'));
        // There is room again before "c" is set, so a write of its own would succeed. That "c"
        // still reads 1 afterwards is the point of the test.
        disk.fill(false);
        store->setInt("c", 2);
    }
    EXPECT_TRUE(log.contains("cannot save \"large\"")) << log.texts()[0];
    EXPECT_TRUE(log.contains("\"c\" is not saved"));
    store->close();
    // Reading after a reopen shows what the file holds, not what the old connection remembered.
    ASSERT_TRUE(store->open(dir.path()));
    EXPECT_EQ(store->getInt("a", -1), 1);
    EXPECT_EQ(store->getInt("c", -1), 1);
    EXPECT_EQ(store->getString("large", "none"), "none");
    store->close();
}

// A byte of the key index itself changed in the closed file: a key of the index no longer matches its row.
void damageTheIndexAt(const std::string& file, const std::string& key) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    // Asks SQLite for the page where the index begins and for the page size, so the search below
    // can hit the index's copy of the key and not the row's.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                                     "WHERE type = 'index'",
                                 -1, &query, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    const size_t page = static_cast<size_t>(sqlite3_column_int(query, 0)), pageBytes = sqlite3_column_int(query, 1);
    sqlite3_finalize(query);
    sqlite3_close(db);
    std::string bytes = readFile(file);
    // Pages are numbered from 1: page 3 of 4096 bytes starts at offset 2 * 4096 = 8192.
    const size_t at = bytes.find(key, (page - 1) * pageBytes);
    // The match must lie before the end of that page, which holds only while the index is small
    // enough to fit on it. A key not found gives npos and fails here as well.
    ASSERT_LT(at, page * pageBytes) << "the key on the index's page";
    // Raises the last byte, so "key 17a" becomes "key 17b". That still sorts before "key 18a", so
    // the index stays in order and just disagrees with its row.
    ++bytes[at + key.size() - 1];
    writeFile(file, bytes);
}

// Damage to the key index alone is rebuilt from the rows when every row holds its checksum: the values stay,
// with one warning. With a row damaged as well the whole file is set aside, as for any other damage.
TEST_F(StoreFailureTest, ADamagedKeyIndexIsRebuiltWhenEveryRowHolds) {
    for (const bool rowDamaged : {false, true}) {
        SCOPED_TRACE(rowDamaged ? "a row damaged too" : "the index alone");
        TempDir data;
        const std::string file = data.file(eng::Store::kFileName);
        eng::Store* store = eng::Store::get();
        ASSERT_TRUE(store->open(data.path()));
        // Starting at 10 gives all the keys the same length, and the final "a" is the byte that
        // can be raised without passing the next key.
        for (int i = 10; i < 40; ++i) store->setInt("key " + std::to_string(i) + "a", i);
        store->close();
        // Done before the index is damaged, so that the lookup by key in this UPDATE works on a
        // whole index.
        if (rowDamaged) alterFile(file, "UPDATE store SET value = 0 WHERE key = 'key 30a'");
        damageTheIndexAt(file, "key 17a");
        LogCapture log;
        ASSERT_TRUE(store->open(data.path()));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(rowDamaged ? "is damaged" : "is rebuilt from the rows")) << log.texts()[0];
        EXPECT_EQ(fs::exists(file + ".damaged"), rowDamaged);
        int kept = 0;
        for (int i = 10; i < 40; ++i) kept += store->getInt("key " + std::to_string(i) + "a", -1) == i;
        // All 30 values survive a rebuild, but none survive when the file is set aside, not even
        // the 29 whose rows were intact.
        EXPECT_EQ(kept, rowDamaged ? 0 : 30);
        store->close();
        log.clear();
        ASSERT_TRUE(store->open(data.path()));
        // A silent second open shows that the repair was written to the file and does not have to
        // be repeated.
        EXPECT_TRUE(log.lines().empty()) << log.texts()[0];
        store->close();
    }
}

// Not damage: a database the store does not own must keep every byte, and the warning must say what it is.
TEST_F(StoreFailureTest, AnotherProgramsDatabaseOrAStoreTableOfAnotherLayoutIsRefusedUntouched) {
    // The message lists the tables by name and not in order of creation: scores is created first
    // but comes after players.
    const struct {
        const char* what;
        const char* sql;
        const char* message;
    } cases[] = {
        {"another program's database", "CREATE TABLE scores(player TEXT, points INTEGER);"
                                       "CREATE TABLE players(name TEXT); INSERT INTO scores VALUES ('a', 3);",
         "another program's database (tables: players, scores)"},
        {"a store table of another layout", "CREATE TABLE store(name TEXT, points INTEGER);",
         "table \"store\" has another layout (the columns name, points"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir data;
        const std::string file = data.file(eng::Store::kFileName);
        alterFile(file, c.sql);
        const std::string before = readFile(file);
        LogCapture log;
        EXPECT_FALSE(eng::Store::get()->open(data.path()));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(c.message)) << log.texts()[0];
        EXPECT_TRUE(log.contains("left as it is")) << log.texts()[0];
        EXPECT_EQ(readFile(file), before);
        // The folder must hold one entry, the file itself: no copy set aside and no log or other
        // side file left by the attempt.
        EXPECT_EQ(std::distance(fs::directory_iterator(data.path()), fs::directory_iterator()), 1);
    }
}

TEST_F(StoreFailureTest, AStoreWrittenBeforeRowsHadChecksumsKeepsItsValues) {
    const std::string file = dir.file(eng::Store::kFileName);
    // This table has no checksum column. The kinds 1 to 4 stand for bool, int, float and string,
    // and the NULL value of kind 3 has to read as NaN.
    alterFile(file, "PRAGMA journal_mode=WAL;"
                    "CREATE TABLE store(key TEXT NOT NULL UNIQUE, kind INTEGER NOT NULL, value);"
                    "INSERT INTO store VALUES ('on', 1, 1), ('count', 2, -7), ('speed', 3, 1.25), "
                    "('name', 4, 'Tovik'), ('nan', 3, NULL), ('empty', 4, '');");
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "on the first open" : "after reopening");
        LogCapture log;
        eng::Store* store = eng::Store::get();
        ASSERT_TRUE(store->open(dir.path()));
        EXPECT_TRUE(store->getBool("on", false));
        EXPECT_EQ(store->getInt("count", 0), -7);
        EXPECT_EQ(store->getFloat("speed", 0.f), 1.25f);
        EXPECT_EQ(store->getString("name", ""), "Tovik");
        EXPECT_TRUE(std::isnan(store->getFloat("nan", 0.f)));
        EXPECT_EQ(store->getString("empty", "none"), "");
        // Rows without a checksum must be accepted silently here, whereas a checksum set to NULL
        // in a table that has the column counts as damage.
        EXPECT_TRUE(log.lines().empty()) << log.texts()[0];
        EXPECT_FALSE(fs::exists(file + ".damaged"));
        // Shows that the old file can be written too. The value is put back to -7 so that the
        // second pass can expect the same values as the first.
        store->setInt("count", 8);
        EXPECT_EQ(store->getInt("count", 0), 8);
        store->setInt("count", -7);
        store->close();
    }
}

// A child sets key i to i and reports each returned set through a pipe until it is killed; every reported
// value must be in the store afterwards.
class StoreKillTest : public StoreFailureTest {
protected:
    // The highest reported i, or -1.
    int runChildAndKill(int round, std::chrono::microseconds delay) {
        int fds[2];
        if (pipe(fds) != 0) return -1;
        const pid_t child = fork();
        if (child == 0) {
            ::close(fds[0]);
            eng::Store* store = eng::Store::get();
            if (!store->open(dir.path())) _exit(1);
            for (int i = 0; i < 1000000; ++i) {
                store->setInt(key(round, i), i);
                // The report goes out only after setInt has returned, so each number in the pipe
                // stands for a finished set. A full pipe makes the child wait and loses nothing.
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
            }
            _exit(0);
        }
        ::close(fds[1]);
        // The delay counts from the first set reported: opening the store may take longer than the delay on a
        // slow or busy machine, and a child killed before it wrote anything tests nothing.
        int last = -1;
        // Blocks until the first report. A child that could not open the store exits and closes
        // its end, so the read gets nothing and the result is -1.
        if (read(fds[0], &last, sizeof last) != sizeof last) last = -1;
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Drains what the child reported before it died. With the parent's write end closed above
        // and the child dead, nobody can write any more, so read meets the end of the pipe and the
        // loop stops.
        for (int i; read(fds[0], &i, sizeof i) == sizeof i;) last = i;
        ::close(fds[0]);
        return last;
    }
    // The round is part of the key, as in "3.17", because all the rounds share one store and a
    // value from an earlier round must not stand in for a lost one.
    static std::string key(int round, int i) { return std::to_string(round) + "." + std::to_string(i); }
};

TEST_F(StoreKillTest, NoReportedSetIsLostWhenTheProcessIsKilled) {
    std::mt19937 delays(2024);
    int reported = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The delay runs from 2000 to 16999 microseconds, so the kill falls at a different point
        // of the writing in each round.
        const int last = runChildAndKill(round, std::chrono::microseconds(2000 + delays() % 15000));
        // Numbers start at 0, so last = 41 means 42 reported sets, and -1 adds nothing.
        reported += last + 1;
        LogCapture log;
        ASSERT_TRUE(eng::Store::get()->open(dir.path()));
        int lost = 0;
        // Only reported sets are checked. The child may have finished one more before it could
        // report it, and that one may be there or not.
        for (int i = 0; i <= last; ++i) lost += eng::Store::get()->getInt(key(round, i), -1) != i;
        EXPECT_EQ(lost, 0) << "of " << last + 1;
        // Opening after a kill has to take up the log that was left behind without treating it as
        // damage.
        EXPECT_TRUE(log.lines().empty());
        eng::Store::get()->close();
    }
    // Makes sure that the children really wrote something; with no reports at all, every round
    // would pass without testing anything.
    EXPECT_GT(reported, 20);
}

} // namespace

// A child writes two values in a batch (inside it another batch, which must not end the first) and is killed
// before or after the outer batch ends: the file holds both values or neither.
TEST_F(StoreKillTest, AProcessKilledInsideABatchKeepsNoneOfItsSets) {
    eng::Store* store = eng::Store::get();
    ASSERT_TRUE(store->open(dir.path()));
    store->setInt("a", 1);
    store->setInt("b", 1);
    store->close();
    // The order matters: the killed batch comes first and must leave both values at 1. Run the
    // other way round, the file would already hold 2 and the rollback could not be seen.
    for (const bool ended : {false, true}) {
        SCOPED_TRACE(ended ? "killed after the batch" : "killed inside the batch");
        const pid_t child = fork();
        if (child == 0) {
            if (!store->open(dir.path())) _exit(1);
            {
                eng::Store::Batch outer(store);
                {
                    eng::Store::Batch inner(store);
                    // When the inner batch ends, "a" is set and "b" is not. If that end committed,
                    // the kill would leave a = 2 beside b = 1.
                    store->setInt("a", 2);
                }
                store->setInt("b", 2);
                // SIGKILL cannot be caught, so no destructor runs and the outer batch never ends.
                if (!ended) raise(SIGKILL);
            }
            // Here the outer batch has ended with its scope, but the store was not closed, so the
            // values must be safe from the end of the batch alone.
            raise(SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Both ways through the child end in a signal. A normal exit means that the open failed,
        // and the values would then say nothing about batches.
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_TRUE(store->open(dir.path()));
        const int kept = ended ? 2 : 1;
        EXPECT_EQ(store->getInt("a", -1), kept);
        EXPECT_EQ(store->getInt("b", -1), kept);
        store->close();
    }
}
