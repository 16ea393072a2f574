/*
 * Registers the processor and solver tables together with the organisation and person tables they
 * refer to. The registrant lets the body run once, so several modules may call it.
 */
#include "registers/processors/ProcessorsTables.h"

#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/QelTableRegistry.h"
#include "product/core/ZyrClassRegistry.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/persons/PersonsTables.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"

void QelRegisterProcessorsTables()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/processors"));
    if (registrant.IsRepeated())
        return;
    // CRsZpr joins organisations, addresses and persons, and CRsRes joins organisations.
    QelRegisterOrganisationsTables();
    QelRegisterPersonsTables();
    QelRegisterTable(ZyrRecordsetClassOf<CRsZpr>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsRes>());
    // The contacts of the organisations register below look their processors up by this name.
    ZYR_REGISTER_RECORDSET_CLASS(CRsZpr);
}
