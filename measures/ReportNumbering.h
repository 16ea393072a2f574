#pragma once

#include <QString>

class CZyrRecordset;
class CZyrUniqFilter;

// The numbering and the unique keys shared by the situation reports, their parts and parameters and
// the links of an event.

// The largest value of the column among the rows of the condition, plus one (1 for the first row):
// the condition stands for the recordset's own base filter during the query only, also when it throws.
long QelNextNumberWithin(CZyrRecordset& rows, const QString& condition, const QString& column);

// "nUzlu = node AND column = key", a missing key (0 or NULL) compared IS NULL.
QString QelNodeKeyCondition(long node, const QString& column, long key);

// A key term of a unique key: a key of 0 names no row and compares IS NULL, as NULL does.
void QelAddUniqueKey(CZyrUniqFilter& unique, long* member, const QString& column, bool contextOnly = true);
