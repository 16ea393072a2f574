#pragma once

#include "framework/document/ZyrZipArchive.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// The bytes of a file; empty when it cannot be read.
inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// One part of a package file.
inline QByteArray PackagePart(const QString& path, const QString& part)
{
    CZyrZipReader zip;
    QByteArray content;
    if (!zip.Open(ReadAll(path)) || !zip.Read(part, content))
        return QByteArray();
    return content;
}
