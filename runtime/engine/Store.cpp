#include "runtime/engine/Store.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <sqlite3.h>
#include <unistd.h>
#include <zlib.h>

#include "runtime/android/Log.h"

namespace eng {

const char* const Store::kFileName = "store.db";
Store* Store::instance = nullptr;

namespace {

namespace fs = std::filesystem;

// WAL with synchronous=NORMAL: a set that has returned sits in the log file, so killing the process
// loses none of it (only a power cut could take the last sets).
// A rowid table: a replaced key gets a new rowid, so the rows keep the order of their last write.
// SQLite keeps no page checksums, so each row carries its own (see rowSum).
const char* const kSetup = "PRAGMA journal_mode=WAL;"
                           "PRAGMA synchronous=NORMAL;"
                           "CREATE TABLE IF NOT EXISTS store(key TEXT NOT NULL UNIQUE, kind INTEGER NOT NULL, value, "
                           "sum INTEGER);";
// Stores written before rows had checksums get them, for the values they hold.
const char* const kHasSums = "SELECT sum FROM store LIMIT 0";
const char* const kAddSums = "BEGIN;"
                             "ALTER TABLE store ADD COLUMN sum INTEGER;"
                             "UPDATE store SET sum = row_sum(key, kind, value);"
                             "COMMIT;";
const char* const kFind = "SELECT kind, value, sum FROM store WHERE key = ?1";
const char* const kSet = "REPLACE INTO store(key, kind, value, sum) VALUES (?1, ?2, ?3, row_sum(?1, ?2, ?3))";
const char* const kMemory = ":memory:";
const int kBusyTimeoutMs = 2000;
// Every database file begins with a header of this many bytes.
const uintmax_t kHeaderBytes = 100;

void warn(const std::string& text) { droid::Log::write(droid::Log::Warn, "engine", "Store: " + text); }

const char* kindName(int kind) {
    static const char* const names[] = {"an unknown type", "bool", "int", "float", "string"};
    return names[(kind >= 1 && kind <= 4) ? kind : 0];
}

bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

uintmax_t sizeOf(const std::string& path) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

// A main file cut inside its header reads as a new database, and SQLite would then delete the log that holds
// the values: such a pair counts as damaged. SQLite itself never leaves a file of 1 to 99 bytes.
bool isCutInsideItsHeader(const std::string& file) {
    if (!exists(file)) return false;
    const uintmax_t size = sizeOf(file);
    return size < kHeaderBytes && (size > 0 || sizeOf(file + "-wal") > 0);
}

// A CRC-32 of the key, the kind and the value as SQLite holds it (its type and bytes), numbers taken
// little-endian so that a file read on another machine checks the same.
uint32_t rowSum(const unsigned char* key, int keyBytes, sqlite3_int64 kind, sqlite3_value* value) {
    uLong sum = crc32(0L, Z_NULL, 0);
    auto add = [&sum](const void* bytes, size_t count) {
        if (count > 0) // crc32 starts afresh when handed no bytes
            sum = crc32(sum, static_cast<const Bytef*>(bytes), static_cast<uInt>(count));
    };
    auto addNumber = [&add](uint64_t number) {
        unsigned char bytes[8];
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(number), number >>= 8;
        add(bytes, sizeof bytes);
    };
    add(key, static_cast<size_t>(keyBytes));
    addNumber(static_cast<uint64_t>(kind));
    const int type = sqlite3_value_type(value);
    addNumber(static_cast<uint64_t>(type));
    if (type == SQLITE_INTEGER) {
        addNumber(static_cast<uint64_t>(sqlite3_value_int64(value)));
    } else if (type == SQLITE_FLOAT) {
        const double real = sqlite3_value_double(value);
        uint64_t bits = 0;
        std::memcpy(&bits, &real, sizeof bits);
        addNumber(bits);
    } else if (type != SQLITE_NULL) {
        add(sqlite3_value_blob(value), static_cast<size_t>(sqlite3_value_bytes(value)));
    }
    return static_cast<uint32_t>(sum);
}

// row_sum(key, kind, value) in SQL, so that every write computes the sum the same way.
void rowSumFunction(sqlite3_context* context, int, sqlite3_value** args) {
    const unsigned char* key = static_cast<const unsigned char*>(sqlite3_value_blob(args[0]));
    sqlite3_result_int64(context, rowSum(key, sqlite3_value_bytes(args[0]), sqlite3_value_int64(args[1]), args[2]));
}

int addChecksums(sqlite3* db) {
    sqlite3_stmt* probe = nullptr;
    if (sqlite3_prepare_v2(db, kHasSums, -1, &probe, nullptr) == SQLITE_OK) {
        sqlite3_finalize(probe);
        return SQLITE_OK;
    }
    const int rc = sqlite3_exec(db, kAddSums, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}

// Empty when the folder exists (or was made) and can be written.
std::string folderProblem(const std::string& dir) {
    if (dir.empty()) return "no folder given";
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return ec.message();
    if (!fs::is_directory(dir, ec)) return "not a folder";
    if (access(dir.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
    return "";
}

// What the check says of damage to the key index alone, which the rows can rebuild.
const char* const kIndexProblems[] = {" missing from index ", "non-unique entry in index ",
                                      "wrong # of entries in index "};
const int kMostProblems = 100;
const char* const kRowsFailingTheirSums = "SELECT count(*) FROM store WHERE sum IS NOT row_sum(key, kind, value)";

bool isIndexProblem(const char* text) {
    for (const char* problem : kIndexProblems)
        if (std::strstr(text, problem)) return true;
    return false;
}

// SQLITE_CORRUPT, with the first problem found, when the check does not answer "ok"; `indexOnly` tells whether
// every problem found is the key index's. The full check, not the quick one: only it compares the key index
// with the rows, and a damaged index loses keys without a word.
int integrityCheck(sqlite3* db, std::string* problem, bool* indexOnly) {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db, ("PRAGMA integrity_check(" + std::to_string(kMostProblems) + ")").c_str(), -1,
                                &check, nullptr);
    *indexOnly = true;
    while (rc == SQLITE_OK && (rc = sqlite3_step(check)) == SQLITE_ROW) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        rc = SQLITE_OK;
        if (text && std::strcmp(text, "ok") == 0) continue;
        if (problem->empty()) *problem = text ? text : "the check found a problem";
        *indexOnly = *indexOnly && text && isIndexProblem(text);
    }
    sqlite3_finalize(check);
    if (rc == SQLITE_DONE) rc = problem->empty() ? SQLITE_OK : SQLITE_CORRUPT;
    return rc;
}

// The number the query answers, or -1 when it fails.
sqlite3_int64 countOf(sqlite3* db, const char* sql) {
    sqlite3_stmt* query = nullptr;
    sqlite3_int64 count = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &query, nullptr) == SQLITE_OK && sqlite3_step(query) == SQLITE_ROW)
        count = sqlite3_column_int64(query, 0);
    sqlite3_finalize(query);
    return count;
}

// The key index rebuilt from the rows, kept only when the check then finds nothing and every row's checksum
// holds; otherwise taken back, the file as it was.
bool rebuildIndex(sqlite3* db) {
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    std::string problem;
    bool indexOnly = false;
    const bool sound = sqlite3_exec(db, "REINDEX store", nullptr, nullptr, nullptr) == SQLITE_OK &&
                       integrityCheck(db, &problem, &indexOnly) == SQLITE_OK && countOf(db, kRowsFailingTheirSums) == 0;
    if (sound && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

// The check, with damage to the key index alone mended from the rows (and said).
int checkAndMendIndex(sqlite3* db, const std::string& file, std::string* problem) {
    bool indexOnly = false;
    const int rc = integrityCheck(db, problem, &indexOnly);
    if (rc != SQLITE_CORRUPT || !indexOnly || !rebuildIndex(db)) return rc;
    warn("the key index of \"" + file + "\" was damaged (" + *problem + "); it is rebuilt from the rows, all of "
         "which hold their values");
    problem->clear();
    return SQLITE_OK;
}

// The first column of every row of a query, joined by ", "; SQLITE_OK when the query ran to its end.
int joinColumn(sqlite3* db, const char* sql, std::string* out) {
    sqlite3_stmt* query = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &query, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(query)) == SQLITE_ROW) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        *out += (out->empty() ? "" : ", ") + std::string(text ? text : "");
        rc = SQLITE_OK;
    }
    sqlite3_finalize(query);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Another program's database, or a store table the store cannot use, is refused before anything is written
// to it (SQLITE_ERROR with the reason); a new, empty file passes.
int checkOwnTable(sqlite3* db, std::string* problem) {
    std::string tables, columns;
    int rc = joinColumn(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT GLOB 'sqlite_*' "
                            "ORDER BY name",
                        &tables);
    if (rc == SQLITE_OK) rc = joinColumn(db, "SELECT name FROM pragma_table_info('store') ORDER BY cid", &columns);
    if (rc != SQLITE_OK || tables.empty()) return rc;
    if (columns.empty()) {
        *problem = "it is another program's database (tables: " + tables + "), not a store; it is left as it is";
        return SQLITE_ERROR;
    }
    if (columns != "key, kind, value" && columns != "key, kind, value, sum") {
        *problem = "its table \"store\" has another layout (the columns " + columns +
                   " instead of key, kind, value and sum); it is left as it is";
        return SQLITE_ERROR;
    }
    return SQLITE_OK;
}

} // namespace

// The row of a key holding the asked type, read through the kept lookup statement, which it resets when done.
class Store::Row {
public:
    Row(Store* store, const std::string& key, Kind kind) {
        if (!store->ensureConnection()) return;
        statement = store->findStatement;
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            const int stored = sqlite3_column_int(statement, 0);
            const bool sound = sqlite3_column_type(statement, 2) == SQLITE_INTEGER &&
                               sqlite3_column_int64(statement, 2) ==
                                   rowSum(reinterpret_cast<const unsigned char*>(key.data()),
                                          static_cast<int>(key.size()), sqlite3_column_int64(statement, 0),
                                          sqlite3_column_value(statement, 1));
            found = sound && stored == kind;
            if (!sound)
                warn("\"" + key + "\" fails its checksum (the store file is damaged); answering the default");
            else if (!found)
                warn("\"" + key + "\" is stored as " + kindName(stored) + ", not " + kindName(kind) +
                     "; answering the default");
        } else if (rc != SQLITE_DONE) {
            warn("cannot read \"" + key + "\": " + sqlite3_errmsg(store->db));
        }
    }
    ~Row() {
        if (statement) sqlite3_reset(statement);
    }
    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;

    explicit operator bool() const { return found; }
    bool isNull() const { return sqlite3_column_type(statement, 1) == SQLITE_NULL; }
    int integer() const { return sqlite3_column_int(statement, 1); }
    double real() const { return sqlite3_column_double(statement, 1); }
    std::string text() const {
        const void* bytes = sqlite3_column_blob(statement, 1);
        return bytes ? std::string(static_cast<const char*>(bytes), sqlite3_column_bytes(statement, 1)) : "";
    }

private:
    sqlite3_stmt* statement = nullptr;
    bool found = false;
};

Store* Store::get() {
    if (!instance) new Store();
    return instance;
}

Store::Store() { instance = this; }

Store::~Store() {
    close();
    if (instance == this) instance = nullptr;
}

bool Store::open(const std::string& dataDir) {
    close();
    std::string reason = folderProblem(dataDir);
    if (!reason.empty()) {
        warn("cannot use the data folder \"" + dataDir + "\": " + reason);
        return false;
    }
    const std::string file = (fs::path(dataDir) / kFileName).string();
    Outcome outcome = Damaged;
    if (isCutInsideItsHeader(file))
        reason = "shorter than its header";
    else
        outcome = connect(file, &reason);
    if (outcome == Damaged) {
        if (!moveAside(file, reason)) return false;
        outcome = connect(file, &reason);
    }
    if (outcome != Ready) {
        warn("cannot open \"" + file + "\": " + reason);
        return false;
    }
    filePath = file;
    return true;
}

void Store::close() {
    sqlite3_finalize(findStatement);
    sqlite3_finalize(setStatement);
    sqlite3_close(db);
    findStatement = nullptr;
    setStatement = nullptr;
    db = nullptr;
    filePath.clear();
    ++generation;
    inBatch = false;
}

Store::Outcome Store::connect(const std::string& file, std::string* reason) {
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Until the file has proved sound, closing must not fold its log into it or delete the log.
    if (rc == SQLITE_OK) rc = sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "row_sum", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, rowSumFunction,
                                     nullptr, nullptr);
    std::string problem;
    if (rc == SQLITE_OK) rc = checkAndMendIndex(db, file, &problem);
    if (rc == SQLITE_OK) rc = checkOwnTable(db, &problem);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, kSetup, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = addChecksums(db);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v3(db, kFind, -1, SQLITE_PREPARE_PERSISTENT, &findStatement, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v3(db, kSet, -1, SQLITE_PREPARE_PERSISTENT, &setStatement, nullptr);
    if (rc == SQLITE_OK && sqlite3_db_readonly(db, "main") == 1) {
        rc = SQLITE_READONLY;
        problem = "the file is read-only";
    }
    if (rc == SQLITE_OK) rc = sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (rc == SQLITE_OK) return Ready;
    *reason = !problem.empty() ? problem : db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    close();
    return isDamage(rc) ? Damaged : Failed;
}

bool Store::moveAside(const std::string& file, const std::string& reason) {
    std::string target = file + ".damaged";
    for (int n = 1; exists(target); ++n) target = file + ".damaged." + std::to_string(n);
    std::error_code ec;
    fs::rename(file, target, ec);
    // The log belongs to the damaged file: left in place it would be replayed into the fresh one.
    if (!ec && exists(file + "-wal")) fs::rename(file + "-wal", target + "-wal", ec);
    if (!ec) fs::remove(file + "-shm", ec);
    if (ec) {
        warn("\"" + file + "\" is damaged (" + reason + ") and cannot be moved aside: " + ec.message());
        return false;
    }
    warn("\"" + file + "\" is damaged (" + reason + "); it is kept as \"" + target + "\" and a fresh store begins");
    return true;
}

bool Store::ensureConnection() {
    if (db) return true;
    warn("used before it was opened; values are kept in memory only and will not be saved");
    std::string reason;
    if (connect(kMemory, &reason) == Ready) return true;
    warn("cannot keep values in memory: " + reason);
    return false;
}

sqlite3_stmt* Store::beginSet(const std::string& key, Kind kind) {
    if (!ensureConnection()) return nullptr;
    // SQLite ends the transaction itself on some failures (a full disk, an I/O error, no memory): a set after
    // that would be written on its own, and the file would keep part of the batch.
    if (inBatch && (batchSetFailed || sqlite3_get_autocommit(db))) {
        batchSetFailed = true;
        warn("\"" + key + "\" is not saved: a value written together with it was not saved");
        return nullptr;
    }
    sqlite3_bind_text(setStatement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(setStatement, 2, kind);
    return setStatement;
}

void Store::finishSet(const std::string& key) {
    if (sqlite3_step(setStatement) != SQLITE_DONE) {
        warn("cannot save \"" + key + "\": " + sqlite3_errmsg(db));
        batchSetFailed = true;
    }
    sqlite3_reset(setStatement);
}

Store::Batch::Batch(Store* store) : store(store) {
    if (!store->ensureConnection() || !sqlite3_get_autocommit(store->db)) return;
    if (sqlite3_exec(store->db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        warn(std::string("cannot write values together: ") + sqlite3_errmsg(store->db));
        return;
    }
    began = true;
    generation = store->generation;
    store->inBatch = true;
    store->batchSetFailed = false;
}

Store::Batch::~Batch() {
    // A store opened anew meanwhile closed the connection, and the transaction with it.
    if (!began || store->generation != generation) return;
    store->inBatch = false;
    sqlite3* db = store->db;
    if (store->batchSetFailed)
        warn("a value written together with others was not saved, so none of them is");
    else if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
        return;
    else
        warn(std::string("values written together are not saved, none of them: ") + sqlite3_errmsg(db));
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Store::getBool(const std::string& key, bool def) {
    Row row(this, key, KindBool);
    return row ? row.integer() != 0 : def;
}

int Store::getInt(const std::string& key, int def) {
    Row row(this, key, KindInt);
    return row ? row.integer() : def;
}

float Store::getFloat(const std::string& key, float def) {
    Row row(this, key, KindFloat);
    if (!row) return def;
    // SQLite keeps a NaN as NULL.
    return row.isNull() ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(row.real());
}

std::string Store::getString(const std::string& key, const std::string& def) {
    Row row(this, key, KindString);
    return row ? row.text() : def;
}

void Store::setBool(const std::string& key, bool value) {
    if (sqlite3_stmt* set = beginSet(key, KindBool)) {
        sqlite3_bind_int(set, 3, value ? 1 : 0);
        finishSet(key);
    }
}

void Store::setInt(const std::string& key, int value) {
    if (sqlite3_stmt* set = beginSet(key, KindInt)) {
        sqlite3_bind_int(set, 3, value);
        finishSet(key);
    }
}

void Store::setFloat(const std::string& key, float value) {
    if (sqlite3_stmt* set = beginSet(key, KindFloat)) {
        sqlite3_bind_double(set, 3, value);
        finishSet(key);
    }
}

void Store::setString(const std::string& key, const std::string& value) {
    if (sqlite3_stmt* set = beginSet(key, KindString)) {
        sqlite3_bind_text(set, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        finishSet(key);
    }
}

} // namespace eng
