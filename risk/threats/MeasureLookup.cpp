/*
 * Names the measure's class only as text, so nothing here depends on it at compile time.
 */
#include "risk/threats/MeasureLookup.h"

#include "product/core/QelHigherTables.h"

CZyrRecordset* QelAddMeasureLookup(CZyrRecordset& rows, long* measure)
{
    return QelAddLookupOfClass(rows, measure, QStringLiteral("nAnPrj"), QStringLiteral("CRsOpaKp"));
}
