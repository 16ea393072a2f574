/*
 * Registers the contract and contract item tables once, after the code lists, organisations and
 * persons that contracts refer to.
 */
#include "registers/contracts/ContractsTables.h"

#include "codelists/CodeListsTables.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/QelTableRegistry.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/RsSmlouvyProstr.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/persons/PersonsTables.h"

void QelRegisterContractsTables()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/contracts"));
    // Several modules may ask for these tables; from the second call on nothing is registered
    // again.
    if (registrant.IsRepeated())
        return;
    QelRegisterCodeListsTables();
    QelRegisterOrganisationsTables();
    QelRegisterPersonsTables();
    QelRegisterTable(ZyrRecordsetClassOf<CRsSmlouvy>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsSmlouvyProstr>());
}
