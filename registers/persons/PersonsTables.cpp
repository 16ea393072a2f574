#include "registers/persons/PersonsTables.h"

#include "app/core/QelTableRegistry.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "registers/persons/RsFunkce.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/persons/RsOsobyVojak.h"
#include "registers/persons/RsSpoje.h"

void QelRegisterPersonsTables()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/persons"));
    if (registrant.IsRepeated())
        return;
    QelRegisterTable(ZyrRecordsetClassOf<CRsOsoby>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsFunkce>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsOsobyFunkce>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsSpoje>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsOsobyVojak>());
}
