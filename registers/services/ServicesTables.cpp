/*
 * Registers the recordset classes of services and their parameters, after the code lists that a
 * service's lookups refer to; a repeated call returns before it registers anything.
 */
#include "registers/services/ServicesTables.h"

#include "codelists/CodeListsTables.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/QelTableRegistry.h"
#include "registers/services/RsSluzby.h"
#include "registers/services/RsSluzbyPar.h"

void QelRegisterServicesTables()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/services"));
    if (registrant.IsRepeated())
        return;
    QelRegisterCodeListsTables();
    QelRegisterTable(ZyrRecordsetClassOf<CRsSluzby>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsSluzbyPar>());
}
