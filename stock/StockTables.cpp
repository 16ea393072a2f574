#include "stock/StockTables.h"

#include "framework/data/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "measures/MeasuresTables.h"
#include "product/core/QelTableRegistry.h"
#include "product/core/ZyrClassRegistry.h"
#include "registers/contracts/ContractsTables.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/persons/PersonsTables.h"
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
    QelRegisterPersonsTables();
    QelRegisterContractsTables();
    QelRegisterMeasuresTables();
    QelRegisterSitesTables();
    QelRegisterResourcesTables();
    QelRegisterWarehousesTables();
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidInvent>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidDokl>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidDoklPol>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidDoklPolVaz>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidDoklOsoby>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidDoc>());
    // The lists and the main tree create the documents of a kind by the class's name.
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidDokl);
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidDoklPri);
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidDoklVyd);
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidDoklPre);
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidDoklPod);
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidZukaPoz);
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidZukaNprik);
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidZukaNaskl);
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidZukaVprik);
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidZukaVyskl);
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidZukaPvst);
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidDoklPoh);
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidZukaPoh);
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidZukaPrik);
}
