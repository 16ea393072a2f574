#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// An RTF fixture of tests/data, found beside this header wherever the build runs.
inline QByteArray RtfFixture(const char* name)
{
    QFile file(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/data/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}
