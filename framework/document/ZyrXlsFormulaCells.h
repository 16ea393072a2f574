#pragma once

#include "framework/document/ZyrWorkbook.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <utility>
#include <vector>

// The formula cells of a binary workbook's stream (the 97-2003 format and the one before it), read
// from its records: each as the value the file keeps of it, the way the sheet shows it. A number
// takes the date, date-time or time format its cell has; an error value is a text marked as one;
// a text the file does not hold readably (or a cut record) leaves a formula without a result. The
// formulas' own texts stay in the file.
class CZyrXlsFormulaCells
{
public:
    // The number formats that dates, date-times and times take, as the formula bar shows them.
    static const QString kDateFormat;
    static const QString kDateTimeFormat;
    static const QString kTimeFormat;

    // One worksheet's formula cells by (row, column) from 1.
    struct SSheet
    {
        QString name;
        // The name as the file writes it could be read (a name of the older format in the
        // workbook's code page may not).
        bool bNameKnown = false;
        std::map<std::pair<int, int>, CZyrCell> cells;
    };

    // The worksheets in their order, chart and macro sheets left out; none for a stream of another
    // format.
    static std::vector<SSheet> Read(const QByteArray& stream);
};
