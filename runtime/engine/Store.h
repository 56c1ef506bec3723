#pragma once
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// The persistent key-value store of the writable folder: typed values by key, each set written at once.
// Until open() is called the values are kept in memory only.
class Store {
public:
    static const char* const kFileName;

    static Store* get();
    Store();
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Opens or creates the store file in the folder (made when missing); false, with a warning, when that fails.
    // A file that is not a sound database (or is cut inside its header) is kept aside under a ".damaged" name,
    // with its log, and a fresh store is started; damage to the key index alone is rebuilt from the rows when
    // every row holds its checksum, with a warning. Another program's database, or a store table of another
    // layout, is refused untouched.
    bool open(const std::string& dataDir);
    void close();
    bool isOpen() const { return !filePath.empty(); }
    // The open store file; empty while none is open.
    const std::string& path() const { return filePath; }

    // A missing key, one that holds a value of another type, or one whose row fails its checksum (with a
    // warning naming the key) answers the default.
    bool getBool(const std::string& key, bool def);
    int getInt(const std::string& key, int def);
    float getFloat(const std::string& key, float def);
    std::string getString(const std::string& key, const std::string& def);

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    // The sets made while it lives are written as one: a stop before its end keeps none of them, and when
    // one of them fails the others are taken back and the later ones refused, with a warning. Inside another
    // batch it adds nothing; a batch of a connection closed meanwhile ends nothing.
    class Batch {
    public:
        explicit Batch(Store* store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Store* store;
        bool began = false;
        unsigned long generation = 0; // of the connection it began on
    };

private:
    enum Kind { KindBool = 1, KindInt = 2, KindFloat = 3, KindString = 4 };
    enum Outcome { Ready, Damaged, Failed };
    class Row;

    Outcome connect(const std::string& file, std::string* reason);
    bool moveAside(const std::string& file, const std::string& reason);
    bool ensureConnection();
    sqlite3_stmt* beginSet(const std::string& key, Kind kind);
    void finishSet(const std::string& key);

    sqlite3* db = nullptr;
    sqlite3_stmt* findStatement = nullptr;
    sqlite3_stmt* setStatement = nullptr;
    std::string filePath;
    // Counts the connections closed, so that a batch knows whether its own is still the store's.
    unsigned long generation = 0;
    bool inBatch = false;
    bool batchSetFailed = false;

    static Store* instance;
};

} // namespace eng
