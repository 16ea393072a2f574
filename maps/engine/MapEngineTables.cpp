/*
 * Enters the recordset classes of the map objects and map drawings in the table registry, guarded
 * by a registrant so that a repeated call adds nothing.
 */
#include "maps/engine/MapEngineTables.h"

#include "framework/data/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "maps/engine/drawings/RsMapZakr.h"
#include "maps/engine/drawings/RsMapZakrSkup.h"
#include "maps/engine/objects/RsShp.h"
#include "maps/engine/objects/RsShpObj.h"
#include "maps/engine/objects/RsShpObjData.h"
#include "maps/engine/objects/RsShpSkup.h"
#include "product/core/QelTableRegistry.h"

void QelRegisterMapEngineTables()
{
    const CZyrRegistrant registrant(QStringLiteral("maps/engine"));
    if (registrant.IsRepeated())
        return;
    // The map-object tables go from the group down to the object, its shapes and their vertices.
    QelRegisterTable(ZyrRecordsetClassOf<CRsShpSkup>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsShp>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsShpObj>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsShpObjData>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsMapZakrSkup>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsMapZakr>());
}
