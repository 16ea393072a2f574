#pragma once

#include <QByteArray>
#include <QString>

class CZyrWorkbook;

// The workbook as an OOXML spreadsheet package (.xlsx): every cell with its value, formula and
// cached result, and all its format; column widths and the formats of whole columns and rows.
class CZyrWorkbookXlsx
{
public:
    // False when the file could not be written; the file is then left as it was. A chart sheet
    // is written as an empty worksheet of its name: the chart itself is not kept.
    static bool Write(const CZyrWorkbook& workbook, const QString& path);
    // Reads what Write writes (and the same parts as other programs write them); false when the
    // file is no spreadsheet package, is damaged, is above its cap or has a part above its cap,
    // holds a document type definition in a part or more cells than a workbook of the program can
    // need, which the fault then tells in a Czech sentence.
    static bool Read(const QString& path, CZyrWorkbook& workbook, QString* fault = nullptr);
    // The same from the package's bytes; the workbook then belongs to no file.
    static bool ReadPackage(const QByteArray& package, CZyrWorkbook& workbook, QString* fault = nullptr);
};
