#include "measures/MeasuresTables.h"

#include "codelists/CodeListsTables.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "mapengine/MapEngineTables.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnPrjRoz.h"
#include "measures/RsAnPrjStru.h"
#include "measures/RsAnUzly.h"
#include "measures/RsAnVystHrany.h"
#include "measures/RsAnVystPrj.h"
#include "measures/RsAnVystUdal.h"
#include "measures/RsAnVystVazby.h"
#include "measures/RsAnVystZdroje.h"
#include "measures/RsHlas.h"
#include "measures/RsOpa.h"
#include "measures/RsUdal.h"
#include "measures/RsUdalObr.h"
#include "measures/RsUdalZakr.h"
#include "measures/forms/RsTxt.h"
#include "product/core/QelTableRegistry.h"
#include "product/core/ZyrClassRegistry.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/persons/PersonsTables.h"
#include "registers/processors/ProcessorsTables.h"
#include "registers/resources/ResourcesTables.h"
#include "registers/resources/RsAnHranyPoz.h"
#include "registers/resources/RsAnZdrojePrj.h"
#include "risk/RiskTables.h"

void QelRegisterMeasuresTables()
{
    const CZyrRegistrant registrant(QStringLiteral("measures"));
    if (registrant.IsRepeated())
        return;
    QelRegisterMapEngineTables();
    QelRegisterCodeListsTables();
    QelRegisterOrganisationsTables();
    QelRegisterPersonsTables();
    QelRegisterProcessorsTables();
    QelRegisterResourcesTables();
    QelRegisterRiskTables();
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnUzly>());
    // The long texts of the catalogue sheets.
    QelRegisterTable(ZyrRecordsetClassOf<CRsTxt>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnPrjRoz>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnPrj>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnHrany>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnPrjStru>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnVystPrj>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnVystHrany>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnVystVazby>());
    // The resource data of projects and tasks refer to the tables registered above.
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnHranyPoz>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnZdrojePrj>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnVystUdal>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnVystZdroje>());
    // The event records of solutions with their pictures, drawings and situation reports.
    QelRegisterTable(ZyrRecordsetClassOf<CRsUdal>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsUdalObr>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsUdalZakr>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsHlas>());
    ZYR_REGISTER_RECORDSET_CLASS(CRsUdal);
    ZYR_REGISTER_RECORDSET_CLASS(CRsHlas);
    ZYR_REGISTER_RECORDSET_CLASS(CRsHlasSabl);
    ZYR_REGISTER_RECORDSET_CLASS(CRsHlasSit);
    ZYR_REGISTER_RECORDSET_CLASS(CRsUdalObr);
    ZYR_REGISTER_RECORDSET_CLASS(CRsUdalZakr);
    // The lists and trees of emergency events open on the solutions of their kind.
    ZYR_REGISTER_RECORDSET_CLASS(CRsOpaUdalSim);
    ZYR_REGISTER_RECORDSET_CLASS(CRsOpaUdalSku);
    // Threats, their causes and consequences name their measure by this class.
    ZYR_REGISTER_RECORDSET_CLASS(CRsOpaKp);
    // The forms of measures and procedures open on the analysis-project recordset itself.
    ZYR_REGISTER_RECORDSET_CLASS(CRsAnPrj);
    // The plan lists open on the recordsets of the plan tables.
    ZYR_REGISTER_RECORDSET_CLASS(CRsAnVystPrj);
    ZYR_REGISTER_RECORDSET_CLASS(CRsAnVystHrany);
    ZYR_REGISTER_RECORDSET_CLASS(CRsAnVystVazby);
    ZYR_REGISTER_RECORDSET_CLASS(CRsAnVystUdal);
    ZYR_REGISTER_RECORDSET_CLASS(CRsAnVystUdalLong);
    ZYR_REGISTER_RECORDSET_CLASS(CRsAnVystZdroje);
    ZYR_REGISTER_RECORDSET_CLASS(CRsAnVystZdrojeLong);
    // The list and forms of feasibility variants.
    ZYR_REGISTER_RECORDSET_CLASS(CRsOpaPro);
    // The task form opens on the edge recordset.
    ZYR_REGISTER_RECORDSET_CLASS(CRsAnHrany);
}
