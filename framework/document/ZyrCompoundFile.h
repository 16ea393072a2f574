#pragma once

#include "framework/platform/ByteCursor.h"

#include <QByteArray>
#include <QString>
#include <initializer_list>

// The streams of an OLE compound file (the container of the binary office formats), read from the
// file's bytes: its sectors, allocation tables and directory, every chain checked against the
// file's size and for loops.
class CZyrCompoundFile
{
public:
    // The bytes of the first of the names' streams that reads whole (names compared without regard to case); the
    // refusal, at its byte of the file, when the file is no compound file, is damaged or holds no such stream.
    static CByteRead<QByteArray> Stream(const QByteArray& file, std::initializer_list<QString> names);
};
