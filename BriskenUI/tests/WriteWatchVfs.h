#pragma once

#include <sqlite3.h>

#include <functional>

namespace Kelvor::Brisken::Test {

// A file system of SQLite over the default one whose writes pass a test's hook first: a way to make the
// disk fill up, or a commit stop at a chosen write, in a real database file.
class WriteWatchVfs {
public:
    // Called before each write with the file it goes to (the real one) and whether that is a main
    // database file; SQLITE_OK lets the write go on, any other code is what the write fails with.
    using Hook = std::function<int(sqlite3_file* real, bool mainDatabase, int amount, sqlite3_int64 offset)>;

    // Registers the file system under `name`, as the default one when `makeDefault`; files that its
    // connections open keep it until they are closed.
    static void Install(char const* name, bool makeDefault, Hook hook)
    {
        Real() = sqlite3_vfs_find(nullptr);
        HookOf() = std::move(hook);
        static sqlite3_vfs vfs;
        vfs = *Real();
        vfs.szOsFile = static_cast<int>(sizeof(File)) + Real()->szOsFile;
        vfs.zName = name;
        vfs.xOpen = Open;
        sqlite3_vfs_register(&vfs, makeDefault ? 1 : 0);
        Own() = &vfs;
    }

    // The previous default comes back; files still open go on through the hook, which lets every write go.
    static void Remove()
    {
        if (Own())
            sqlite3_vfs_unregister(Own());
        if (Real())
            sqlite3_vfs_register(Real(), 1);
        Own() = nullptr;
        HookOf() = {};
    }

    // How much a write of `amount` bytes at `offset` makes the file grow.
    static sqlite3_int64 Growth(sqlite3_file* real, int amount, sqlite3_int64 offset)
    {
        sqlite3_int64 size = 0;
        if (real->pMethods->xFileSize(real, &size) != SQLITE_OK)
            return 0;
        return offset + amount > size ? offset + amount - size : 0;
    }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
        bool main;
    };

    static sqlite3_vfs*& Real()
    {
        static sqlite3_vfs* real = nullptr;
        return real;
    }
    static sqlite3_vfs*& Own()
    {
        static sqlite3_vfs* own = nullptr;
        return own;
    }
    static Hook& HookOf()
    {
        static Hook hook;
        return hook;
    }
    static sqlite3_file* R(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int Close(sqlite3_file* file) { return R(file)->pMethods->xClose(R(file)); }
    static int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
    {
        return R(file)->pMethods->xRead(R(file), buffer, amount, offset);
    }
    static int Write(sqlite3_file* file, void const* buffer, int amount, sqlite3_int64 offset)
    {
        if (HookOf()) {
            int const code = HookOf()(R(file), reinterpret_cast<File*>(file)->main, amount, offset);
            if (code != SQLITE_OK)
                return code;
        }
        return R(file)->pMethods->xWrite(R(file), buffer, amount, offset);
    }
    static int Truncate(sqlite3_file* file, sqlite3_int64 size) { return R(file)->pMethods->xTruncate(R(file), size); }
    static int Sync(sqlite3_file* file, int flags) { return R(file)->pMethods->xSync(R(file), flags); }
    static int FileSize(sqlite3_file* file, sqlite3_int64* size) { return R(file)->pMethods->xFileSize(R(file), size); }
    static int Lock(sqlite3_file* file, int lock) { return R(file)->pMethods->xLock(R(file), lock); }
    static int Unlock(sqlite3_file* file, int lock) { return R(file)->pMethods->xUnlock(R(file), lock); }
    static int CheckReservedLock(sqlite3_file* file, int* out)
    {
        return R(file)->pMethods->xCheckReservedLock(R(file), out);
    }
    static int FileControl(sqlite3_file* file, int op, void* argument)
    {
        return R(file)->pMethods->xFileControl(R(file), op, argument);
    }
    static int SectorSize(sqlite3_file* file) { return R(file)->pMethods->xSectorSize(R(file)); }
    static int DeviceCharacteristics(sqlite3_file* file) { return R(file)->pMethods->xDeviceCharacteristics(R(file)); }

    // The first version of the methods: no shared memory, so the rollback journal is used, and no
    // memory-mapped reads past the hook.
    static sqlite3_io_methods const* Methods()
    {
        static sqlite3_io_methods const methods = {1,
                                                   Close,
                                                   Read,
                                                   Write,
                                                   Truncate,
                                                   Sync,
                                                   FileSize,
                                                   Lock,
                                                   Unlock,
                                                   CheckReservedLock,
                                                   FileControl,
                                                   SectorSize,
                                                   DeviceCharacteristics,
                                                   nullptr,
                                                   nullptr,
                                                   nullptr,
                                                   nullptr,
                                                   nullptr,
                                                   nullptr};
        return &methods;
    }

    static int Open(sqlite3_vfs*, char const* name, sqlite3_file* file, int flags, int* outFlags)
    {
        auto* own = reinterpret_cast<File*>(file);
        own->real = reinterpret_cast<sqlite3_file*>(own + 1);
        own->main = (flags & SQLITE_OPEN_MAIN_DB) != 0;
        int const code = Real()->xOpen(Real(), name, own->real, flags, outFlags);
        own->base.pMethods = own->real->pMethods ? Methods() : nullptr;
        return code;
    }
};

} // namespace Kelvor::Brisken::Test
