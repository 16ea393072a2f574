#include "framework/platform/embedded/SqliteDescriptorLocks.h"

#include "framework/platform/db/DbException.h"

#include <cstdarg>
#include <fcntl.h>
#include <mutex>
#include <sqlite3.h>

namespace {

// SQLite's fcntl with its record-lock commands turned into their open-file-description forms,
// which lock the same bytes against every other process and against POSIX locks alike. The unix
// file system layer passes a lock a struct flock and every other command an int.
int DescriptorLockFcntl(int fd, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    int result;
    if (command == F_SETLK || command == F_SETLKW || command == F_GETLK) {
        auto* lock = va_arg(arguments, struct flock*);
        // The kernel refuses a description lock that names a process.
        lock->l_pid = 0;
        const int described = command == F_SETLK ? F_OFD_SETLK : command == F_SETLKW ? F_OFD_SETLKW : F_OFD_GETLK;
        result = fcntl(fd, described, lock);
    } else {
        result = fcntl(fd, command, va_arg(arguments, int));
    }
    va_end(arguments);
    return result;
}

} // namespace

void UseDescriptorLocksForSqlite()
{
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_vfs* vfs = sqlite3_vfs_find("unix");
        if (!vfs || vfs->iVersion < 3 ||
            vfs->xSetSystemCall(vfs, "fcntl", reinterpret_cast<sqlite3_syscall_ptr>(&DescriptorLockFcntl)) != SQLITE_OK)
            throw CDBException(SqlReturn::Error, QStringLiteral("HY000"), SQLITE_MISUSE,
                               QStringLiteral("SQLite nepřijalo zámky souboru databáze vázané na popisovač."));
    });
}
