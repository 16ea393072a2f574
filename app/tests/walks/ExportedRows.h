#pragma once

#include <QStringList>

class CZyrListView;

// How the workbook that the list's export wrote differs from the rows the list shows: a line for each row or cell
// that differs, and for a row either has beyond the other's, with both texts. A number and a date compare by value.
// A cell of a number column must be a number, one of a text column a text; with kindsOnly, only the kinds are
// compared.
QStringList WalkExportDifferences(CZyrListView& list, const QString& workbook, bool kindsOnly = false);
