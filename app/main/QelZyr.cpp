#include "app/QelZyr.h"

#include "app/QelCommandLineInfo.h"
#include "framework/data/ZyrQtMessageLog.h"
#include "framework/platform/FileName.h"
#include "framework/platform/VersionRecord.h"
#include "framework/platform/values/Utf8Locale.h"

#include <QApplication>

ZYR_VERSION_RECORD(ZYR_PROGRAM_VERSION);

int main(int argc, char** argv)
{
    EnsureUtf8CType();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        // File names among them name the file whatever their bytes are.
        arguments << FileName::Decode(QByteArray(argv[i]));
    // A command runs without a window, so it needs no display.
    CQelCommandLineInfo command;
    command.ParseCommandLine(arguments);
    if ((command.m_nCommandId > 0 || !command.GetRefusal().isEmpty()) && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt writes to the error output, which a scheduler may send into the log file mid-line.
    ZyrLogQtMessages();
    QApplication qt(argc, argv);
    EnsureUtf8CType();
    CQelZyr app;
    return app.Run(arguments);
}
