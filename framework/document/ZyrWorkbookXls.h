#pragma once

#include <QString>

class CZyrWorkbook;

// The workbook of a binary spreadsheet file (.xls, the 97-2003 format and the one before it): its
// sheets in order with the values of their cells as the sheets show them (see CZyrXlsSheets).
class CZyrWorkbookXls
{
public:
    // Caps of the file and of the cells read from it.
    static constexpr qint64 kMaxFileBytes = 256LL << 20;
    static constexpr qint64 kMaxCells = 4LL << 20;

    // False when the file is no binary spreadsheet or cannot be read whole, which the fault then
    // tells in a Czech sentence.
    static bool Read(const QString& path, CZyrWorkbook& workbook, QString* fault = nullptr);
};
