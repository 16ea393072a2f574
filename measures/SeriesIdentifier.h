#pragma once

#include <QString>

class CZyrRecordset;

// The next identifier of the column among the rows of the condition, in the identifier series of
// the solver when it has one, else of the processor: the series' prefix in front (matching only
// itself), as many digits as its maximum length leaves, 3 without a length.
QString QelNextSeriesIdentifier(CZyrRecordset& rows, const QString& within, const QString& column, long processor,
                                long solver);
