#include "framework/platform/embedded/SqliteCheckpointer.h"

#include <sqlite3.h>
#include <system_error>

CSqliteCheckpointer::CSqliteCheckpointer(QByteArray path) : m_path(std::move(path)) {}

CSqliteCheckpointer::~CSqliteCheckpointer()
{
    Wait();
}

void CSqliteCheckpointer::Request()
{
    std::unique_lock lock(m_mutex);
    m_bRequested = true;
    if (m_bRunning)
        return;
    // The thread of the last copy has ended its work; it is joined before the next one starts.
    if (m_thread.joinable())
        m_thread.join();
    m_bRunning = true;
    try {
        m_thread = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        // No thread to be had: the copy runs here, as SQLite's own would have.
        m_bRequested = m_bRunning = false;
        lock.unlock();
        Checkpoint(m_path);
    }
}

void CSqliteCheckpointer::Wait()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_bRunning; });
    lock.unlock();
    if (m_thread.joinable())
        m_thread.join();
}

void CSqliteCheckpointer::Run()
{
    std::unique_lock lock(m_mutex);
    while (m_bRequested) {
        m_bRequested = false;
        lock.unlock();
        Checkpoint(m_path);
        lock.lock();
    }
    m_bRunning = false;
    m_idle.notify_all();
}

void CSqliteCheckpointer::Checkpoint(const QByteArray& path)
{
    sqlite3* db = nullptr;
    // A copy that fails or finds the log in use leaves its pages in the log, where every reader
    // finds them; the next request or the last connection's close copies them.
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK)
        // The statement reads the file's schema first, which opens its log: a new connection's
        // sqlite3_wal_checkpoint would find no log yet and copy nothing.
        sqlite3_exec(db, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
}
