#pragma once
#include <sqlite3.h>

// The system's file layer for SQLite, but whose writes fail as on a full disk while it is full. While it lives
// it is the default, so the store's connections opened meanwhile use it.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void fill(bool full) { isFull = full; }

private:
    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags);
    static const sqlite3_io_methods& methods();

    static FullDisk* disk; // the one in use
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    bool isFull = false;
};
