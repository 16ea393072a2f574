#include "registers/resources/ResourcesTables.h"

#include "app/core/QelTableRegistry.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"

void QelRegisterResourcesTables()
{
    QelRegisterTable(ZyrRecordsetClassOf<CRsProstr>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnZdroje>());
}
