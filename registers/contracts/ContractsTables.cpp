#include "registers/contracts/ContractsTables.h"

#include "app/core/QelTableRegistry.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "registers/contracts/RsPotreby.h"
#include "registers/contracts/RsSluzbyStav.h"
#include "registers/contracts/RsSmlouvy.h"

void QelRegisterContractsTables()
{
    QelRegisterTable(ZyrRecordsetClassOf<CRsSmlouvy>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsPotreby>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsSluzbyStav>());
}
