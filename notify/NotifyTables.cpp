/*
 * Enters the notification tables and their recordset classes in the program's registries, after
 * the organisations, processors, resources and measures tables. A registrant named "notify" guards
 * the whole function, so a repeated call returns before it registers anything.
 */
#include "notify/NotifyTables.h"

#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "measures/MeasuresTables.h"
#include "notify/dispatch/RsVzdAkt.h"
#include "notify/dispatch/RsVzdKod.h"
#include "notify/dispatch/RsVzdUkol.h"
#include "notify/messages/RsZpravyOde.h"
#include "notify/messages/RsZpravyPri.h"
#include "notify/reports/RsHlasCast.h"
#include "notify/reports/RsHlasPar.h"
#include "notify/reports/RsSitPar.h"
#include "notify/reports/RsSitParHodn.h"
#include "product/core/QelTableRegistry.h"
#include "product/core/ZyrClassRegistry.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/processors/ProcessorsTables.h"
#include "registers/resources/ResourcesTables.h"

void QelRegisterNotifyTables()
{
    const CZyrRegistrant registrant(QStringLiteral("notify"));
    if (registrant.IsRepeated())
        return;
    QelRegisterOrganisationsTables();
    QelRegisterProcessorsTables();
    QelRegisterResourcesTables();
    QelRegisterMeasuresTables();
    // The parameter table comes before the tables of its values and of the report parameters,
    // which refer to it.
    QelRegisterTable(ZyrRecordsetClassOf<CRsSitPar>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsHlasCast>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsSitParHodn>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsHlasPar>());
    ZYR_REGISTER_RECORDSET_CLASS(CRsHlasCast);
    ZYR_REGISTER_RECORDSET_CLASS(CRsHlasPar);
    ZYR_REGISTER_RECORDSET_CLASS(CRsSitPar);
    ZYR_REGISTER_RECORDSET_CLASS(CRsSitParHodn);
    // The text and numeric classes are registered as classes only: they derive from CRsSitParHodn
    // and share its table, which is already registered above.
    ZYR_REGISTER_RECORDSET_CLASS(CRsSitParHodnText);
    ZYR_REGISTER_RECORDSET_CLASS(CRsSitParHodnNum);
    // Codes come before activations because each activation points to its code through nVzdKod.
    QelRegisterTable(ZyrRecordsetClassOf<CRsVzdKod>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsVzdAkt>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsZpravyOde>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsZpravyPri>());
    // The remote tasks, after the activations and the requirement and situation tables.
    QelRegisterTable(ZyrRecordsetClassOf<CRsVzdUkol>());
}
