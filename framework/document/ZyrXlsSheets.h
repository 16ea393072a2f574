#pragma once

#include "framework/platform/ByteCursor.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class CZyrWorksheet;

// The sheets of a binary workbook's stream (the 97-2003 format and the one before it), read from its
// records: each worksheet's constants (numbers, texts, truth values, error values) and its formula
// cells as the values the file keeps of them, the way the sheet shows them; a number takes the
// date, date-time or time format of its cell. A chart sheet keeps its place and name. A formula
// whose text result the file does not hold stays a formula without a result; the formulas' own
// texts and the other formats stay in the file. Every record, string and reference is checked
// against the bytes it lies in.
class CZyrXlsSheets
{
public:
    // The sheets in their order; refused, with the reason and its byte of the stream, for a stream that is no
    // workbook of the formats or is cut or damaged, and as a limit for one that holds more cells than the cap (its
    // reason a sentence of its own).
    static CByteRead<std::vector<std::unique_ptr<CZyrWorksheet>>> Read(const QByteArray& stream, qint64 maxCells);
};
