/*
 * Picks the text of a caught exception by its dynamic type and passes it on to the application
 * object's log.
 */
#include "framework/data/errors/ZyrLogFailure.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/platform/db/DbException.h"

void ZyrLogFailure(const char* where, const std::exception& e)
{
    const CZyrDataApp* app = CZyrDataApp::Current();
    if (!app)
        return;
    const auto* database = dynamic_cast<const CDBException*>(&e);
    // An empty database text falls through to what(), read as UTF-8.
    const QString text =
        database && !database->m_strError.isEmpty() ? database->m_strError : QString::fromUtf8(e.what());
    app->WriteLog(QLatin1Char('[') + QLatin1String(where) + QStringLiteral("] ") + text);
}
