#pragma once

#include <QStringList>

class CZyrListView;

// How the workbook that the list's export wrote differs from the rows the list shows: a line for each row or cell
// that differs, and for a row either has beyond the other's, with both texts. A text compares as shown, a number by
// value and places, a date by the moment the list shows. A cell of a number column must be a number, one of a text
// column a text.
QStringList WalkExportDifferences(CZyrListView& list, const QString& workbook);
