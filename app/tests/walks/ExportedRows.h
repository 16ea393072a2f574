#pragma once

#include <QStringList>

class CZyrListView;

// How the workbook that the list's export wrote differs from the rows the list shows: a line for each row or cell
// that differs, and for a row either has beyond the other's, with both texts. A number and a date compare by value.
QStringList WalkExportDifferences(const CZyrListView& list, const QString& workbook);
