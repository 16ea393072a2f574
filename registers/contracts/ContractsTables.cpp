#include "registers/contracts/ContractsTables.h"

#include "app/core/QelTableRegistry.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/RsSmlouvyProstr.h"

void QelRegisterContractsTables()
{
    QelRegisterTable(ZyrRecordsetClassOf<CRsSmlouvy>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsSmlouvyProstr>());
}
