#include "risk/MeasureLookup.h"

#include "app/core/ZyrClassRegistry.h"
#include "framework/data/ZyrRecordset.h"

CZyrRecordset* QelAddMeasureLookup(CZyrRecordset& rows, long* measure)
{
    const CZyrRecordsetClass* measures = ZyrFindRecordsetClass(QStringLiteral("CRsOpaKp"));
    return measures ? rows.AddLookup(measure, QStringLiteral("nAnPrj"), measures->CreateObject(rows.GetDatabase()))
                    : nullptr;
}
