/*
 * Routes Qt's critical and fatal messages into the running application's log.
 */
#include "framework/data/ZyrQtMessageLog.h"

#include "framework/data/ZyrDataApp.h"

#include <QString>

namespace {

void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtCriticalMsg && type != QtFatalMsg)
        return;
    if (const CZyrDataApp* app = CZyrDataApp::Current())
        app->WriteLog(QStringLiteral("Qt: ") + message);
}

} // namespace

QtMessageHandler ZyrLogQtMessages()
{
    // The handler holds for the whole process; the returned one lets a caller put the previous
    // handler back.
    return qInstallMessageHandler(LogQtMessage);
}
