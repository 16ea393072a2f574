#include "framework/platform/tests/support/DatabaseDropper.h"
#include "framework/platform/tests/support/TestDatabase.h"
#include "framework/platform/values/Utf8Locale.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Test programs of user-interface code: widgets need a QApplication, offscreen unless the
// caller chose another platform (test discovery runs the program without the test environment).
// The offscreen screen is as large as a common desktop's, so that every view opens at its
// natural size as it would there.
int main(int argc, char** argv)
{
    EnsureUtf8CType();
    const CTestTemporaryFolder temporary;
    const QTemporaryDir folder;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        const QString config = folder.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1600, "height": 1000}]})");
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    }
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    EnsureUtf8CType();
    if (ReadyDatabasesRun())
        return MakeReadyDatabases();
    testing::AddGlobalTestEnvironment(new CDatabaseDropsEnvironment);
    return RUN_ALL_TESTS();
}
