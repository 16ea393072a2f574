#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The streams of an OLE compound file (the container of the binary office formats), read from the
// file's bytes: its sectors, allocation tables and directory, every chain checked against the
// file's size and for loops.
class CZyrCompoundFile
{
public:
    // The bytes of the first stream of the name (compared without regard to case); none when the
    // file is no compound file, is damaged or holds no such stream.
    static std::optional<QByteArray> Stream(const QByteArray& file, const QString& name);
};
