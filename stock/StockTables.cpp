#include "stock/StockTables.h"

#include "framework/data/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/QelTableRegistry.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/resources/ResourcesTables.h"
#include "registers/sites/SitesTables.h"
#include "registers/warehouses/WarehousesTables.h"
#include "stock/RsEvidInvent.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/RsEvidDoc.h"
#include "stock/operations/RsEvidDoklOsoby.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/operations/RsEvidDoklPolVaz.h"

void QelRegisterStockTables()
{
    const CZyrRegistrant registrant(QStringLiteral("stock"));
    if (registrant.IsRepeated())
        return;
    QelRegisterOrganisationsTables();
    QelRegisterSitesTables();
    QelRegisterResourcesTables();
    QelRegisterWarehousesTables();
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidInvent>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidDokl>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidDoklPol>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidDoklPolVaz>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidDoklOsoby>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidDoc>());
}
