#pragma once

#include <QStringList>

class CZyrListView;

// The cells of a filled list that show a number otherwise than the program's number formatter does: in the plain
// form a database hands over ("3.5", "20.0") where the display writes its decimal comma, or, in a column the
// recordset gives a numeric type, a text the formatter would not write for any number. Each fault reads
// "caption: text".
QStringList WalkMisshownNumbers(const CZyrListView& list);
