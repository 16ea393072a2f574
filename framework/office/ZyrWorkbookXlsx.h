#pragma once

#include <QString>

class CZyrWorkbook;

// The workbook as an OOXML spreadsheet package (.xlsx): every cell with its value, formula and
// cached result, and all its format; column widths and the formats of whole columns and rows.
class CZyrWorkbookXlsx
{
public:
    // False when the file could not be written; the file is then left as it was.
    static bool Write(const CZyrWorkbook& workbook, const QString& path);
    // Reads what Write writes (and the same parts as other programs write them); false when the
    // file is no spreadsheet package.
    static bool Read(const QString& path, CZyrWorkbook& workbook);
};
