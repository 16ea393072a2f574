#include "framework/platform/Utf8Locale.h"

#include <QApplication>
#include <gtest/gtest.h>

// Test programs of user-interface code: widgets need a QApplication (offscreen in tests).
int main(int argc, char** argv)
{
    EnsureUtf8CType();
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    EnsureUtf8CType();
    return RUN_ALL_TESTS();
}
