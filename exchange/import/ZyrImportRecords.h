#pragma once

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/platform/db/SqlValue.h"

#include <QString>

// The records through which the importer knows the tables, columns, rows and nodes of a file.

// A table of the import: its name and the key and GUID columns that the registry gives it.
struct CZyrTableInfo
{
    QString strTable;
    QString strPkColumn;
    QString strGidColumn;
};

// A column of the table being imported as the database describes it, with the table that it
// refers to (empty when it is no foreign key).
struct CZyrFieldInfo
{
    QString strName;
    QString strFkTable;
    int nSqlType = -1;
    int nPrecision = -1;
    int nScale = -1;
    int nNullability = -1;
};

// One column of an imported row as the file carries it; the flag marks a Base64 binary value.
using CZyrXmlField = CZyrColumnValue;
using CZyrXmlRow = CZyrColumnValues;
inline constexpr char kZyrBase64Field = 'B';

// Two column names alike. The reader hands out one text per name of a file: the same text needs
// no comparison, and this runs for every value of the file.
inline bool ZyrSameColumnName(const QString& a, const QString& b)
{
    return a.size() == b.size() && (a.constData() == b.constData() || QStringView(a) == QStringView(b));
}

// How the rows of one sending node are treated: skipped as this installation's own, or inserted
// without looking for an existing record.
struct CZyrNodeFlags
{
    bool bOwnNode = false;
    bool bInsertOnly = false;
};

// A date-time of the file to the second (the Czech form of the peers or the header's fixed
// form); all parts 0 for an empty or unreadable text.
SqlTimestamp ZyrImportTime(const QString& text);
