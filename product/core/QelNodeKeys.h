#pragma once

#include <QString>

class CZyrRecordset;
class CZyrUniqFilter;

// The conditions, unique keys and numbering of rows that are kept per node and parent row.

// "nUzlu = node AND column = key", a missing key (0 or NULL) compared IS NULL.
QString QelNodeKeyCondition(long node, const QString& column, long key);

// A key term of a unique key: a key of 0 names no row and compares IS NULL, as NULL does.
void QelAddUniqueKey(CZyrUniqFilter& unique, long* member, const QString& column, bool contextOnly = true);

// A new link row without an order takes the next order of its node and parent row; a typed
// order, or a row without a parent, is left as it is.
void QelNumberLinkRow(CZyrRecordset& rows, long& order, const QString& orderColumn, long node,
                      const QString& parentColumn, long parentKey);
