#include "stock/StockTables.h"

#include "codelists/CodeListsTables.h"
#include "exchange/update/ExchangeTables.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "measures/MeasuresTables.h"
#include "product/core/QelTableRegistry.h"
#include "product/core/ZyrClassRegistry.h"
#include "registers/contracts/ContractsTables.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/persons/PersonsTables.h"
#include "registers/resources/ResourcesTables.h"
#include "registers/resources/RsAnZdrojeProstrObmenyPar.h"
#include "registers/resources/TrCopyAnZdrojeProstr.h"
#include "registers/sites/SitesTables.h"
#include "registers/warehouses/WarehousesTables.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/documents/RsEvidDoklObraty.h"
#include "stock/documents/RsEvidDoklPohObmenyPar.h"
#include "stock/operations/EvidCounterItem.h"
#include "stock/operations/RsEvidDoc.h"
#include "stock/operations/RsEvidDoklOsoby.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/operations/RsEvidDoklPolVaz.h"
#include "stock/plans/RsEvidPlan.h"
#include "stock/plans/RsEvidPlanProstr.h"
#include "stock/records/RsEvidInvent.h"
#include "stock/reserves/RsBortekRozh.h"
#include "stock/reserves/RsBortekZdroje.h"
#include "stock/reserves/RsNst.h"
#include "stock/reserves/RsZepoDoc.h"
#include "stock/reserves/RsZepoDokl.h"
#include "stock/reserves/RsZepoDoklPol.h"
#include "stock/reserves/RsZepoEvidSklady.h"
#include "stock/reserves/RsZepoEvidSkladySpar.h"
#include "stock/reserves/RsZepoKont.h"
#include "stock/reserves/RsZepoKontSpar.h"
#include "stock/reserves/RsZepoMat.h"
#include "stock/reserves/RsZepoMatSpar.h"
#include "stock/reserves/RsZepoProstr.h"
#include "stock/reserves/RsZepoProstrSpar.h"
#include "stock/reserves/RsZepoStav.h"
#include "stock/reserves/RsZepoStavSklady.h"
#include "stock/reserves/RsZepoStavSpar.h"
#include "stock/reserves/RsZepoUctStavSpar.h"

void QelRegisterStockTables()
{
    const CZyrRegistrant registrant(QStringLiteral("stock"));
    if (registrant.IsRepeated())
        return;
    QelRegisterCodeListsTables();
    QelRegisterOrganisationsTables();
    QelRegisterPersonsTables();
    QelRegisterContractsTables();
    QelRegisterMeasuresTables();
    QelRegisterSitesTables();
    QelRegisterResourcesTables();
    QelRegisterWarehousesTables();
    QelRegisterExchangeTables();
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidInvent>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidDokl>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidDoklPol>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidDoklPolVaz>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidDoklOsoby>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidDoc>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidPlan>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsNst>());
    // The documents prepared for the register, each table after the one it refers to.
    QelRegisterTable(ZyrRecordsetClassOf<CRsZepoDoc>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsZepoDokl>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsZepoDoklPol>());
    // The register copy, in the order its rows refer to each other.
    QelRegisterTable(ZyrRecordsetClassOf<CRsZepoProstr>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsZepoProstrSpar>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsZepoMat>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsZepoMatSpar>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsZepoEvidSklady>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsZepoEvidSkladySpar>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsZepoStavSklady>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsZepoStav>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsZepoUctStavSpar>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsZepoStavSpar>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsZepoKont>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsZepoKontSpar>());
    // The means offered for receipt plans, after the plans.
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidPlanProstr>());
    // The decision system's rows, which only arrive with transfer files.
    QelRegisterTable(ZyrRecordsetClassOf<CRsBortekRozh>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsBortekZdroje>());
    // The registers of transfer files, by kind.
    ZYR_REGISTER_RECORDSET_CLASS(CRsNstArchiv);
    ZYR_REGISTER_RECORDSET_CLASS(CRsNstUpdate);
    // The register copy's lists and forms name them.
    ZYR_REGISTER_RECORDSET_CLASS(CRsZepoEvidSklady);
    ZYR_REGISTER_RECORDSET_CLASS(CRsZepoProstr);
    ZYR_REGISTER_RECORDSET_CLASS(CRsZepoMat);
    ZYR_REGISTER_RECORDSET_CLASS(CRsZepoProstrSpar);
    ZYR_REGISTER_RECORDSET_CLASS(CRsZepoStav);
    ZYR_REGISTER_RECORDSET_CLASS(CRsZepoKont);
    ZYR_REGISTER_RECORDSET_CLASS(CRsZepoKontSpar);
    ZYR_REGISTER_RECORDSET_CLASS(CRsZepoDokl);
    ZYR_REGISTER_RECORDSET_CLASS(CRsZepoDoklPripraveno);
    ZYR_REGISTER_RECORDSET_CLASS(CRsZepoDoklNelzeZaslat);
    ZYR_REGISTER_RECORDSET_CLASS(CRsZepoDoklZaslano);
    ZYR_REGISTER_RECORDSET_CLASS(CRsZepoDoklPol);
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
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidDoklObraty);
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidDoklStavyObraty);
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidDoklPohObmenyPar);
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidZukaPoh);
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidZukaPrik);
    // The inventory templates name it.
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidInvent);
    // The decision system's lists name them.
    ZYR_REGISTER_RECORDSET_CLASS(CRsBortekRozh);
    ZYR_REGISTER_RECORDSET_CLASS(CRsBortekZdroje);
    // A missing counter item is the copy of its source item, written in the stock command's transaction.
    CEvidCounterItem::SetResourceCopy([](CZyrTransaction& parent, long sourceKey, const QString& identifier,
                                         const QString& name, long group, long store) {
        CTrCopyAnZdrojeProstr copy(sourceKey, identifier, name, &parent);
        copy.SetTargetGroup(group);
        copy.SetTargetStore(store);
        return copy.Execute() ? copy.GetNewKey() : 0L;
    });
    // The plan forms and lists name the plans of a kind.
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidPlan);
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidPlanPri);
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidPlanVyd);
    // The accounting items with the sums of their movements, which the stock state summary lists.
    ZYR_REGISTER_RECORDSET_CLASS(CRsAnZdrojeProstrObmenyParPohyby);
    // The list and form of the planned means name it.
    ZYR_REGISTER_RECORDSET_CLASS(CRsEvidPlanProstr);
}
