#pragma once

#include <QString>
#include <gtest/gtest.h>

// Whether the run is the project's CI run, where every tool the tests use (the database server, the office
// suite, the mail server, the sqlite3 shell) is part of the machine.
inline bool ZyrTestRunsOnCi()
{
    return qEnvironmentVariable("CI") == QLatin1String("true");
}

// Ends the test when a tool it needs is missing: skipped on a developer's machine, failed under CI, where a
// missing tool would otherwise pass the run without the behaviour.
#define ZYR_MISSING_TOOL(reason)                                                                                       \
    do {                                                                                                               \
        if (ZyrTestRunsOnCi())                                                                                         \
            GTEST_FAIL() << (reason);                                                                                  \
        GTEST_SKIP() << (reason);                                                                                      \
    } while (false)
