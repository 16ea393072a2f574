#pragma once

#include <QByteArray>
#include <condition_variable>
#include <mutex>
#include <thread>

// Copies a file's write-ahead log into the file on a thread and a connection of its own, so that
// the commit of a large write returns once its pages are in the log instead of waiting for the
// copy and its flushes. A request made while a copy runs makes it copy once more when it ends.
class CSqliteCheckpointer
{
public:
    explicit CSqliteCheckpointer(QByteArray path);
    ~CSqliteCheckpointer();
    CSqliteCheckpointer(const CSqliteCheckpointer&) = delete;
    CSqliteCheckpointer& operator=(const CSqliteCheckpointer&) = delete;

    void Request();
    // Returns once no copy is asked for or running.
    void Wait();

private:
    void Run();
    static void Checkpoint(const QByteArray& path);

    const QByteArray m_path;
    std::mutex m_mutex;
    std::condition_variable m_idle;
    bool m_bRequested = false;
    bool m_bRunning = false;
    std::thread m_thread;
};
