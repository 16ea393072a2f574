/*
 * Creates databases over one cached maintenance connection, with at most one copy under way on a
 * background thread. The validity of m_ahead tells whether such a copy is pending; Copy,
 * WithMaintenance and Finish check it first, because the thread uses the same connection. The
 * members have no lock, so calls must come from one thread at a time.
 */
#include "framework/platform/tests/support/DatabaseCopier.h"

#include "framework/platform/db/DbFaultInjection.h"
#include "framework/platform/tests/support/DatabaseDropper.h"

#include <unistd.h>
#include <utility>

CDatabaseCopier& CDatabaseCopier::Instance()
{
    static CDatabaseCopier copier;
    return copier;
}

CDatabaseCopier::~CDatabaseCopier()
{
    // The connection must outlive the copy that uses it.
    if (m_ahead.valid())
        m_ahead.wait();
}

QString CDatabaseCopier::Copy(const QString& maintenanceConnect, const QString& templateName, bool ahead)
{
    QString database;
    if (m_ahead.valid()) {
        // Waits, rethrows a failure of the copy and leaves m_ahead invalid, so the fields can be
        // filled anew.
        m_ahead.get();
        if (m_aheadConnect == maintenanceConnect && m_aheadTemplate == templateName)
            database = m_aheadDatabase;
        else
            CDatabaseDropper::Instance().Drop(m_aheadConnect, m_aheadDatabase);
    }
    if (database.isEmpty()) {
        database = NewName();
        Make(maintenanceConnect, templateName, database);
    }
    if (ahead) {
        m_aheadConnect = maintenanceConnect;
        m_aheadTemplate = templateName;
        // Named here and not in the thread, which keeps m_nCopies to the calling thread. The
        // lambda holds its own copies of the strings.
        m_aheadDatabase = NewName();
        m_ahead = std::async(std::launch::async, [this, maintenanceConnect, templateName, next = m_aheadDatabase] {
            CDbFaultInjection::ExemptThisThread();
            Make(maintenanceConnect, templateName, next);
        });
    }
    return database;
}

void CDatabaseCopier::WithMaintenance(const QString& maintenanceConnect, const std::function<void(CDatabase&)>& step)
{
    // Waiting without get() keeps the result, so a failed copy is reported by the next Copy or
    // Finish.
    if (m_ahead.valid())
        m_ahead.wait();
    step(Maintenance(maintenanceConnect));
}

void CDatabaseCopier::Finish()
{
    if (!m_ahead.valid())
        return;
    m_ahead.get();
    CDatabaseDropper::Instance().Drop(m_aheadConnect, m_aheadDatabase);
}

CDatabase& CDatabaseCopier::Maintenance(const QString& maintenanceConnect)
{
    if (m_pMaintenance && m_maintenanceConnect == maintenanceConnect)
        return *m_pMaintenance;
    // Emptied first: if opening throws, no connection is cached and the next call tries again.
    m_pMaintenance.reset();
    auto connection = std::make_unique<CDatabase>();
    connection->OpenEx(maintenanceConnect);
    m_pMaintenance = std::move(connection);
    m_maintenanceConnect = maintenanceConnect;
    return *m_pMaintenance;
}

void CDatabaseCopier::Make(const QString& maintenanceConnect, const QString& templateName, const QString& database)
{
    CDatabase& maintenance = Maintenance(maintenanceConnect);
    // A copy of the files beats writing every page through the log for a database of this size.
    maintenance.ExecuteSQL(
        templateName.isEmpty()
            ? QStringLiteral("CREATE DATABASE %1").arg(database)
            : QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY = FILE_COPY").arg(database, templateName));
}

QString CDatabaseCopier::NewName()
{
    // The names are the process's own: no other program takes or drops them.
    return QStringLiteral("zyrtest_%1_c%2").arg(getpid()).arg(m_nCopies++);
}
