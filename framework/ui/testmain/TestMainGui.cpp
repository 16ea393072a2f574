#include "framework/platform/Utf8Locale.h"

#include <QApplication>
#include <gtest/gtest.h>

// Test programs of user-interface code: widgets need a QApplication, offscreen unless the
// caller chose a platform (test discovery runs the program without the test environment).
int main(int argc, char** argv)
{
    EnsureUtf8CType();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    EnsureUtf8CType();
    return RUN_ALL_TESTS();
}
