#pragma once

#include <QString>
#include <QStringList>
#include <condition_variable>
#include <deque>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <utility>

// Drops the cases' PostgreSQL databases on a connection of its own while the next cases run: a
// drop waits for a checkpoint of the whole cluster, which no case needs to wait for. The names are
// the program's own, so a database still to be dropped is one no other case opens. The program
// waits for the drops when it ends and fails when one of them did.
class CDatabaseDropper
{
public:
    static CDatabaseDropper& Instance();

    // maintenanceConnect: the connect string of the cluster's maintenance database.
    void Drop(const QString& maintenanceConnect, const QString& database);
    // Waits until every database handed over is dropped; the errors of the drops so far.
    QStringList Finish();

    ~CDatabaseDropper();
    CDatabaseDropper(const CDatabaseDropper&) = delete;
    CDatabaseDropper& operator=(const CDatabaseDropper&) = delete;

private:
    CDatabaseDropper() = default;
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::pair<QString, QString>> m_queue;
    QStringList m_errors;
    bool m_bBusy = false;
    bool m_bStopping = false;
    std::thread m_thread;
};

// At the end of the run drops the copy made ahead that no case took and waits for the drops; a drop
// that failed fails the run.
class CDatabaseDropsEnvironment : public testing::Environment
{
public:
    void TearDown() override;
};
