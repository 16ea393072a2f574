#pragma once

#include <QStringList>

class CZyrListView;
class CZyrRecordView;
class CZyrReportset;

// The cells of a filled list that show a number otherwise than the program's number formatter does: in the plain
// form a database hands over ("3.5", "20.0") where the display writes its decimal comma, or, in a column the
// recordset gives a numeric type, a text the formatter would not write for any number: a sum of money (a money
// column, or one the recordset declares an amount) with other than its two places, any other number with a trailing
// zero. Each fault reads "caption: text".
QStringList WalkMisshownNumbers(CZyrListView& list);

// How a list's column (counted from 0 among the shown ones) holds its values: numbers (of a number type, or texts the
// recordset declares numbers, as the stock's total prices), texts (of a text type), or neither said (a date, or a
// computed column of no type).
enum class EWalkColumnKind
{
    Number,
    Text,
    Other,
};
EWalkColumnKind WalkColumnKind(CZyrListView& list, int column);

// The number fields of a form, on every tab, whose text the formatter would not write for the number it stands for:
// the plain form of the database, or a layout other than the display's. Each fault reads "control id: text".
QStringList WalkMisshownNumberFields(const CZyrRecordView* form);

// The number cells of a list's print-out (the report set's template built from the list) that show another text than
// the list shows for that row and column, and the totals of those columns written otherwise than their cells (or,
// when a column sums its own cells, other than their sum). Each fault reads "caption row n: …" or "caption total: …".
QStringList WalkMisprintedNumbers(CZyrListView& list, CZyrReportset& reportset);
