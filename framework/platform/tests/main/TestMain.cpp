/*
 * Sets up the locale, temporary folder, GoogleTest and Qt, then either builds the ready databases
 * or runs the tests.
 */
#include "framework/platform/tests/support/DatabaseDropper.h"
#include "framework/platform/tests/support/TestDatabase.h"
#include "framework/platform/values/Utf8Locale.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    EnsureUtf8CType();
    const CTestTemporaryFolder temporary;
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    // Qt's constructor sets the locale from the environment, which can undo the first call.
    EnsureUtf8CType();
    if (ReadyDatabasesRun())
        return MakeReadyDatabases();
    testing::AddGlobalTestEnvironment(new CDatabaseDropsEnvironment);
    return RUN_ALL_TESTS();
}
