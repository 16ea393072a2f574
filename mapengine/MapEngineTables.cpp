/*
 * Enters six recordset classes, four for map objects and two for drawings, in the product's table
 * registry under one named registrant.
 */
#include "mapengine/MapEngineTables.h"

#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "mapengine/drawings/RsMapZakr.h"
#include "mapengine/drawings/RsMapZakrSkup.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/objects/RsShpObj.h"
#include "mapengine/objects/RsShpObjData.h"
#include "mapengine/objects/RsShpSkup.h"
#include "product/core/QelTableRegistry.h"

void QelRegisterMapEngineTables()
{
    const CZyrRegistrant registrant(QStringLiteral("mapengine"));
    // A repeated registrant means that an earlier call has already entered the tables, so nothing
    // is registered twice.
    if (registrant.IsRepeated())
        return;
    QelRegisterTable(ZyrRecordsetClassOf<CRsShpSkup>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsShp>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsShpObj>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsShpObjData>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsMapZakrSkup>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsMapZakr>());
}
