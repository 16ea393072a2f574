/*
 * Joins the measure on nAnPrj, naming its class CRsOpaKp as text.
 */
#include "risk/MeasureLookup.h"

#include "app/core/QelHigherTables.h"

CZyrRecordset* QelAddMeasureLookup(CZyrRecordset& rows, long* measure)
{
    return QelAddLookupOfClass(rows, measure, QStringLiteral("nAnPrj"), QStringLiteral("CRsOpaKp"));
}
