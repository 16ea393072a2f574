/*
 * Runs the drops on one worker thread fed by a queue. Drop appends and returns, Run takes the
 * entries in order and collects errors, and Finish waits and hands the errors over. The mutex
 * guards the queue, the flags and the errors; one condition variable signals both new work and
 * finished work, hence notify_all.
 */
#include "framework/platform/tests/support/DatabaseDropper.h"

#include "framework/platform/db/Database.h"
#include "framework/platform/db/DbFaultInjection.h"
#include "framework/platform/tests/support/DatabaseCopier.h"

#include <map>
#include <memory>

CDatabaseDropper& CDatabaseDropper::Instance()
{
    static CDatabaseDropper dropper;
    return dropper;
}

void CDatabaseDropper::Drop(const QString& maintenanceConnect, const QString& database)
{
    const std::lock_guard lock(m_mutex);
    m_queue.emplace_back(maintenanceConnect, database);
    if (!m_thread.joinable())
        m_thread = std::thread([this] { Run(); });
    m_changed.notify_all();
}

QStringList CDatabaseDropper::Finish()
{
    std::unique_lock lock(m_mutex);
    // An empty queue is not enough: the last entry leaves it before its drop has run, and m_bBusy
    // covers that time.
    m_changed.wait(lock, [this] { return m_queue.empty() && !m_bBusy; });
    return std::exchange(m_errors, {});
}

CDatabaseDropper::~CDatabaseDropper()
{
    {
        const std::lock_guard lock(m_mutex);
        m_bStopping = true;
        m_changed.notify_all();
    }
    // Joined with the mutex released, since Run needs it to finish.
    if (m_thread.joinable())
        m_thread.join();
}

void CDatabaseDropper::Run()
{
    CDbFaultInjection::ExemptThisThread();
    // One maintenance connection per cluster, kept for the run.
    std::map<QString, std::unique_ptr<CDatabase>> connections;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return !m_queue.empty() || m_bStopping; });
        // Stopping takes effect only once the queue is empty, so drops already handed over still
        // run.
        if (m_queue.empty())
            return;
        const auto [connect, database] = m_queue.front();
        m_queue.pop_front();
        m_bBusy = true;
        // Unlocked during the slow statement so that Drop does not block the running case.
        lock.unlock();
        QString error;
        try {
            std::unique_ptr<CDatabase>& connection = connections[connect];
            if (!connection) {
                connection = std::make_unique<CDatabase>();
                connection->OpenEx(connect);
            }
            connection->ExecuteSQL(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(database));
        } catch (const std::exception& e) {
            // The connection may be what failed; the next drop in this cluster opens a new one.
            connections.erase(connect);
            error = database + QStringLiteral(": ") + QString::fromUtf8(e.what());
        }
        lock.lock();
        if (!error.isEmpty())
            m_errors << error;
        m_bBusy = false;
        m_changed.notify_all();
    }
}

void CDatabaseDropsEnvironment::TearDown()
{
    try {
        // Comes first because it may queue one more drop, which the wait below must include.
        CDatabaseCopier::Instance().Finish();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the test database made ahead could not be made: " << e.what();
    }
    for (const QString& error : CDatabaseDropper::Instance().Finish())
        ADD_FAILURE() << "dropping the test database failed: " << error.toStdString();
}
