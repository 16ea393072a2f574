#pragma once

#include <QString>
#include <functional>
#include <vector>

class CZyrRecordset;

// The step on each row of the keys in turn, the recordset opened alone at the key: a missing row or a database error
// asks whether to go on (its text, the key, the question), a failed open ends. The number of steps that answered true.
int QelForEachKeyedRow(CZyrRecordset& rows, const std::vector<long>& keys, const QString& missing, const QString& goOn,
                       const std::function<bool(long key)>& step);
