#pragma once

#include <QString>

class CZyrRecordset;

// How the flags of a code-list row lock it: the client authority's rows (JeTpkv "A") are never
// changed here and deleted only once cancelled; classes that come only from an import are never
// changed and deleted only once cancelled.
enum class ECodeListLock
{
    None,
    Tpkv,
    Cancelled,
};

// The rules that code-list recordsets, forms and lists share.
class CCodeListRules
{
public:
    // The text of the column in the recordset's current row; empty without a row or column.
    static QString TextOf(CZyrRecordset* pSet, const QString& column);
    static bool MayEdit(CZyrRecordset* pSet, ECodeListLock lock);
    static bool MayDelete(CZyrRecordset* pSet, ECodeListLock lock);
    // The installation runs the TPKV edition.
    static bool IsTpkvEdition();
    // The base filter of a recordset of the valid rows: the base filter, then the table's
    // JeZruseno = 'N'.
    static QString ValidRowsFilter(const QString& baseFilter, const QString& sourceName);
};
