#pragma once

#include <QString>
#include <functional>

class CZyrMemoTables;
class CZyrRecordset;

// Walks the recordset's rows under the condition in bulk, rowset rows at a time, without its
// lookups: the key is field 0, the columns (the key column when none are given) follow from 1.
// A recordset that cannot be opened has shown its failure, which ends the walk as shown.
void TrWizPrenForEachRow(CZyrRecordset& rows, const QString& condition, long rowset, const QString& columns,
                         const std::function<void(CZyrRecordset&)>& visit);

// Each row of the walk, with what it refers to, into the memo through a second recordset of the class.
void TrWizPrenFillRows(CZyrRecordset& rows, const QString& condition, long rowset, CZyrMemoTables& memo);

// The key of field n of the current bulk row; the pseudo-null for an empty field.
long TrWizPrenFieldKey(CZyrRecordset& rows, int field);
