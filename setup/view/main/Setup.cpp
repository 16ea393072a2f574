#include "framework/platform/VersionRecord.h"
#include "setup/QelZyrSetup.h"
#include "setup/ZyrSetCommandLine.h"
#include "setup/ZyrSetUnattendedPrompt.h"
#include "setup/view/ZyrSetWidgetPrompt.h"

#include <QApplication>
#include <QTranslator>

ZYR_VERSION_RECORD(ZYR_PROGRAM_VERSION);

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // An unattended run needs no screen.
    const bool unattended = CZyrSetCommandLine(arguments).IsUnattended();
    std::unique_ptr<QCoreApplication> application;
    std::unique_ptr<CZyrSetPrompt> prompt;
    std::unique_ptr<QTranslator> translation;
    if (unattended) {
        application = std::make_unique<QCoreApplication>(argc, argv);
        prompt = std::make_unique<CZyrSetUnattendedPrompt>();
    } else {
        application = std::make_unique<QApplication>(argc, argv);
        // The pictures come with the program's own copy of the installer's windows.
        Q_INIT_RESOURCE(SetupImages);
        translation = CZyrSetWidgetPrompt::InstallQtTranslation();
        prompt = std::make_unique<CZyrSetWidgetPrompt>();
    }
    CQelZyrSetup setup(*prompt, QCoreApplication::applicationFilePath());
    // The whole installation runs inside the start-up; no event loop follows it. A script that runs
    // the installer learns from the exit code whether it installed.
    setup.InitInstance(arguments);
    return setup.IsInstalled() ? 0 : 1;
}
