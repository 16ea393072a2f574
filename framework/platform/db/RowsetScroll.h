#pragma once

#include "framework/platform/db/SqlCodes.h"

#include <QtGlobal>

// Where a move of a scrollable result puts the first row of the rowset, by the ODBC rules for the
// edges: rows count from 1, 0 stands before the first row and resultRows + 1 after the last.
// current is the rowset start before the move (0 before the first fetch).
qint64 ScrolledRowsetStart(FetchOrientation orientation, qint64 offset, qint64 current, qint64 rowsetSize,
                           qint64 resultRows);
