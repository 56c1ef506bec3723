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
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "runtime/android/Log.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store()->open(dir.path())); }
    void TearDown() override { delete eng::Store::get(); }

    eng::Store* store() { return eng::Store::get(); }
    std::string storeFile() const { return dir.file(eng::Store::kFileName); }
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
    store()->setFloat("f.nan", std::numeric_limits<float>::quiet_NaN());

    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "before reopening" : "after reopening");
        for (const auto& [key, value] : ints) EXPECT_EQ(store()->getInt("i." + key, 7), value) << key;
        for (const auto& [key, value] : floats) EXPECT_EQ(store()->getFloat("f." + key, 7.f), value) << key;
        for (const auto& [key, value] : strings) EXPECT_EQ(store()->getString("s." + key, "def"), value) << key;
        EXPECT_TRUE(store()->getBool("b.true", false));
        EXPECT_FALSE(store()->getBool("b.false", true));
        EXPECT_TRUE(std::isnan(store()->getFloat("f.nan", 7.f)));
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
    store()->setInt("key ", 3);
    EXPECT_EQ(store()->getInt("Key", 0), 1);
    EXPECT_EQ(store()->getInt("key", 0), 2);
    EXPECT_EQ(store()->getInt("key ", 0), 3);
    EXPECT_EQ(store()->getInt("", 9), 9);
}

// Before any open the values live in memory, with one warning; nothing reaches a file.
TEST(StoreBeforeOpenTest, WorksInMemoryWithOneWarning) {
    LogCapture log;
    eng::Store* store = eng::Store::get();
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
    delete eng::Store::get();
}

class StoreFailureTest : public ::testing::Test {
protected:
    void TearDown() override { delete eng::Store::get(); }
    TempDir dir;
};

TEST_F(StoreFailureTest, AnUnusableFolderOrFileAnswersFalseWithAWarning) {
    writeFile(dir.file("plain"), "not a folder");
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

std::string truncatedDatabase(const TempDir& scratch) {
    eng::Store* store = eng::Store::get();
    EXPECT_TRUE(store->open(scratch.path()));
    for (int i = 0; i < 2000; ++i) store->setString("key" + std::to_string(i), "value " + std::to_string(i));
    store->close();
    const std::string bytes = readFile(scratch.file(eng::Store::kFileName));
    EXPECT_GT(bytes.size(), 20000u);
    return bytes.substr(0, bytes.size() / 2);
}

TEST_F(StoreFailureTest, ADamagedFileIsKeptAsideAndAFreshStoreBegins) {
    std::mt19937 noise(7);
    std::string garbage(5000, '\0');
    for (char& c : garbage) c = static_cast<char>(noise());
    TempDir scratch;
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"garbage", garbage},
        {"text", "hello, this is not a database"},
        {"a truncated database", truncatedDatabase(scratch)},
        {"a database cut inside its header", truncatedDatabase(scratch).substr(0, 60)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir data;
        const std::string file = data.file(eng::Store::kFileName);
        writeFile(file, c.bytes);
        LogCapture log;
        ASSERT_TRUE(eng::Store::get()->open(data.path()));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].priority, droid::Log::Warn);
        EXPECT_TRUE(log.contains("is damaged")) << log.texts()[0];
        EXPECT_EQ(readFile(file + ".damaged"), c.bytes);

        EXPECT_EQ(eng::Store::get()->getString("key1", "fresh"), "fresh");
        eng::Store::get()->setInt("after", 11);
        eng::Store::get()->close();
        log.clear();
        ASSERT_TRUE(eng::Store::get()->open(data.path()));
        EXPECT_EQ(eng::Store::get()->getInt("after", 0), 11);
        EXPECT_TRUE(log.lines().empty());
        eng::Store::get()->close();
    }
}

TEST_F(StoreFailureTest, EveryDamagedFileIsKeptUnderItsOwnNameWithItsLog) {
    const std::string file = dir.file(eng::Store::kFileName);
    const std::string names[] = {".damaged", ".damaged.1", ".damaged.2"};
    for (int round = 0; round < 3; ++round) {
        writeFile(file, "garbage " + std::to_string(round));
        writeFile(file + "-wal", "log " + std::to_string(round));
        ASSERT_TRUE(eng::Store::get()->open(dir.path()));
        eng::Store::get()->close();
    }
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(readFile(file + names[round]), "garbage " + std::to_string(round));
        EXPECT_EQ(readFile(file + names[round] + "-wal"), "log " + std::to_string(round));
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
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
            }
            _exit(0);
        }
        ::close(fds[1]);
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        int last = -1;
        for (int i; read(fds[0], &i, sizeof i) == sizeof i;) last = i;
        ::close(fds[0]);
        return last;
    }
    static std::string key(int round, int i) { return std::to_string(round) + "." + std::to_string(i); }
};

TEST_F(StoreKillTest, NoReportedSetIsLostWhenTheProcessIsKilled) {
    std::mt19937 delays(2024);
    int reported = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int last = runChildAndKill(round, std::chrono::microseconds(2000 + delays() % 15000));
        reported += last + 1;
        LogCapture log;
        ASSERT_TRUE(eng::Store::get()->open(dir.path()));
        int lost = 0;
        for (int i = 0; i <= last; ++i) lost += eng::Store::get()->getInt(key(round, i), -1) != i;
        EXPECT_EQ(lost, 0) << "of " << last + 1;
        EXPECT_TRUE(log.lines().empty());
        eng::Store::get()->close();
    }
    EXPECT_GT(reported, 20);
}

} // namespace
