/*
 * Registers the record classes of the risk tables after those of the modules they build on. The
 * function can be called repeatedly: a registrant named risk detects a repeated call and ends it
 * before anything is registered.
 */
#include "risk/RiskTables.h"

#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "mapengine/MapEngineTables.h"
#include "product/core/QelTableRegistry.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/persons/PersonsTables.h"
#include "registers/processors/ProcessorsTables.h"
#include "registers/resources/ResourcesTables.h"
#include "registers/sites/SitesTables.h"
#include "risk/codelists/RsKoefDopad.h"
#include "risk/codelists/RsKoefSkup.h"
#include "risk/codelists/RsMnoRok.h"
#include "risk/codelists/RsRizHodn.h"
#include "risk/consequences/RsDuslSkup.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/consequences/RsPriciny.h"
#include "risk/places/RsRizMista.h"
#include "risk/places/RsRizMistaSkup.h"
#include "risk/threats/RsOhrozBud.h"
#include "risk/threats/RsOhrozDusl.h"
#include "risk/threats/RsOhrozPric.h"
#include "risk/threats/RsOhrozSkup.h"
#include "risk/threats/RsOhrozeni.h"

void QelRegisterRiskTables()
{
    // Kept in a named variable so that it lives until the function returns, through the nested
    // registrations as well.
    const CZyrRegistrant registrant(QStringLiteral("risk"));
    if (registrant.IsRepeated())
        return;
    // The modules used by the risk tables are registered first, each through its own function.
    QelRegisterMapEngineTables();
    QelRegisterOrganisationsTables();
    QelRegisterPersonsTables();
    QelRegisterSitesTables();
    QelRegisterProcessorsTables();
    QelRegisterResourcesTables();
    // Looked-up tables come before those that refer to them: DuslSkup before Dusledky, and both
    // Ohrozeni and Dusledky before OhrozDusl. Put a new table after the tables it looks up.
    QelRegisterTable(ZyrRecordsetClassOf<CRsDuslSkup>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsDusledky>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsOhrozSkup>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsKoefSkup>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsRizMistaSkup>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsMnoRok>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsRizHodn>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsKoefDopad>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsRizMista>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsOhrozeni>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsOhrozDusl>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsPriciny>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsOhrozPric>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsOhrozBud>());
}
