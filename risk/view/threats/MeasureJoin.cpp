/*
 * Joins the measures table to a recordset through the class registered in the database, so that no
 * measure type has to be named here.
 */
#include "risk/view/threats/MeasureJoin.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "risk/view/threats/JoinLookups.h"

namespace {

const QString kMeasureTable = QStringLiteral("AnPrj");
const QString kMeasureColumn = QStringLiteral("nAnPrj");

} // namespace

bool IsMeasureJoinable(CZyrDatabase* pDatabase)
{
    return pDatabase && pDatabase->FindRecordsetClass(kMeasureTable);
}

CZyrRecordset* JoinMeasure(CZyrRecordset& rows, long* pAnPrj)
{
    // A lookup already on the column is reused, so repeated calls add no second join, and the
    // database and class matter for the first call alone.
    CZyrRecordset* measure = rows.FindLookup(kMeasureColumn);
    if (!measure) {
        CZyrDatabase* database = rows.GetDatabase();
        const CZyrRecordsetClass* measures = database ? database->FindRecordsetClass(kMeasureTable) : nullptr;
        if (!measures)
            return nullptr;
        measure = rows.AddLookup(pAnPrj, kMeasureColumn, measures->CreateObject(database));
    }
    JoinLookups({measure});
    return measure;
}
