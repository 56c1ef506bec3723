/*
 * Puts a layer of its own in front of SQLite's default file layer and makes writes fail on demand.
 * Opening a file places the real layer's file object directly behind a bare sqlite3_file, and each
 * wrapped call steps over to that inner one. The callbacks capture nothing and reach the state
 * through the static pointer, so just one instance can be in use at a time. Connections opened
 * through it have to be closed before it is destroyed.
 */
#include "tests/support/FullDisk.h"

FullDisk* FullDisk::disk = nullptr;

namespace {

// Each file of the layer wraps one of the system's, held just behind it.
sqlite3_file* inner(sqlite3_file* file) { return file + 1; }

} // namespace

FullDisk::FullDisk() {
    disk = this;
    // Null asks for the current default, so this has to come before the layer registers itself as
    // the default.
    real = sqlite3_vfs_find(nullptr);
    // The copy keeps the real layer's other calls, such as deleting a file, and just the fields
    // below differ.
    vfs = *real;
    vfs.zName = "full-disk";
    // SQLite allocates this many bytes for each open file, so both objects must fit: a header of 8
    // bytes and a real file of 120 would make 128.
    vfs.szOsFile = static_cast<int>(sizeof(sqlite3_file)) + real->szOsFile;
    vfs.xOpen = open;
    sqlite3_vfs_register(&vfs, 1);
}

FullDisk::~FullDisk() {
    sqlite3_vfs_unregister(&vfs);
    sqlite3_vfs_register(real, 1);
    disk = nullptr;
}

int FullDisk::open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    const int rc = disk->real->xOpen(disk->real, name, inner(file), flags, outFlags);
    file->pMethods = rc == SQLITE_OK && inner(file)->pMethods ? &methods() : nullptr;
    return rc;
}

const sqlite3_io_methods& FullDisk::methods() {
    static const sqlite3_io_methods wrapped = [] {
        sqlite3_io_methods w{};
        // Version 2 takes in the shared-memory calls but not xFetch and xUnfetch, so SQLite leaves
        // those alone and they can stay null.
        w.iVersion = 2;
        w.xClose = [](sqlite3_file* f) { return inner(f)->pMethods->xClose(inner(f)); };
        w.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
            return inner(f)->pMethods->xRead(inner(f), b, n, o);
        };
        w.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            // The flag is read at each write, so fill() also acts on files that are already open.
            return disk->isFull ? SQLITE_FULL : inner(f)->pMethods->xWrite(inner(f), b, n, o);
        };
        w.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) { return inner(f)->pMethods->xTruncate(inner(f), n); };
        w.xSync = [](sqlite3_file* f, int flags) { return inner(f)->pMethods->xSync(inner(f), flags); };
        w.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) { return inner(f)->pMethods->xFileSize(inner(f), n); };
        w.xLock = [](sqlite3_file* f, int l) { return inner(f)->pMethods->xLock(inner(f), l); };
        w.xUnlock = [](sqlite3_file* f, int l) { return inner(f)->pMethods->xUnlock(inner(f), l); };
        w.xCheckReservedLock = [](sqlite3_file* f, int* r) {
            return inner(f)->pMethods->xCheckReservedLock(inner(f), r);
        };
        w.xFileControl = [](sqlite3_file* f, int op, void* a) {
            return inner(f)->pMethods->xFileControl(inner(f), op, a);
        };
        w.xSectorSize = [](sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); };
        w.xDeviceCharacteristics = [](sqlite3_file* f) { return inner(f)->pMethods->xDeviceCharacteristics(inner(f)); };
        w.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** at) {
            return inner(f)->pMethods->xShmMap(inner(f), region, size, extend, at);
        };
        w.xShmLock = [](sqlite3_file* f, int at, int n, int flags) {
            return inner(f)->pMethods->xShmLock(inner(f), at, n, flags);
        };
        w.xShmBarrier = [](sqlite3_file* f) { inner(f)->pMethods->xShmBarrier(inner(f)); };
        w.xShmUnmap = [](sqlite3_file* f, int drop) { return inner(f)->pMethods->xShmUnmap(inner(f), drop); };
        return w;
    }();
    return wrapped;
}
