#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class CZyrDatabase;
class CZyrRecordset;

// The tables of the modules above the caller's, which a row of the caller refers to or is referred to by: each is
// found at run time, by the class name or the table that module registers, and left out while that module is not
// part of the program.

// Attaches to the rows the lookup of the class on their key column. A caller that stands on that module and fills
// the lookup takes it as its class through the checked access (CZyrRecordset::LookupAs).
CZyrRecordset* QelAddLookupOfClass(CZyrRecordset& rows, long* key, const QString& column, const QString& className);

// The keys that the columns of the row of the class with the key hold, in the columns' order; empty when the class
// is not registered or has no such row.
std::vector<long> QelReadRowKeys(CZyrDatabase* pDatabase, const QString& className, long key,
                                 const QStringList& columns);
