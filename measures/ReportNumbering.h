#pragma once

#include <QString>

class CZyrUniqFilter;

// The numbering and the unique keys shared by the situation reports, their parts and parameters and
// the links of an event.

// "nUzlu = node AND column = key", a missing key (0 or NULL) compared IS NULL.
QString QelNodeKeyCondition(long node, const QString& column, long key);

// A key term of a unique key: a key of 0 names no row and compares IS NULL, as NULL does.
void QelAddUniqueKey(CZyrUniqFilter& unique, long* member, const QString& column, bool contextOnly = true);
