/*
 * Registers the recordset classes of persons, after those of organisations, and leaves at once
 * when the registrant reports a repeated call.
 */
#include "registers/persons/PersonsTables.h"

#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/QelTableRegistry.h"
#include "product/core/ZyrClassRegistry.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/persons/RsOsobyVojak.h"

void QelRegisterPersonsTables()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/persons"));
    if (registrant.IsRepeated())
        return;
    QelRegisterOrganisationsTables();
    QelRegisterTable(ZyrRecordsetClassOf<CRsOsoby>());
    // The contacts and organisations below look their persons and contact persons up by these names.
    ZYR_REGISTER_RECORDSET_CLASS(CRsOsoby);
    // These three are registered by name alone, without a QelRegisterTable call, whereas CRsOsoby
    // gets both.
    ZYR_REGISTER_RECORDSET_CLASS(CRsOsobyPrvni);
    ZYR_REGISTER_RECORDSET_CLASS(CRsOsobyDruhy);
    ZYR_REGISTER_RECORDSET_CLASS(CRsOsobyTreti);
    QelRegisterTable(ZyrRecordsetClassOf<CRsOsobyFunkce>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsOsobyVojak>());
}
