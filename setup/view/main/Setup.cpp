#include "framework/platform/VersionRecord.h"
#include "setup/QelZyrSetup.h"
#include "setup/view/ZyrSetWidgetPrompt.h"

#include <QApplication>

ZYR_VERSION_RECORD(ZYR_PROGRAM_VERSION);

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    CZyrSetWidgetPrompt prompt;
    CQelZyrSetup setup(prompt, QCoreApplication::applicationFilePath());
    // The whole installation runs inside the start-up; no event loop follows it.
    setup.InitInstance(QCoreApplication::arguments().mid(1));
    return 0;
}
