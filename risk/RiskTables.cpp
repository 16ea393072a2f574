#include "risk/RiskTables.h"

#include "app/core/QelTableRegistry.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "risk/RsDuslSkup.h"
#include "risk/RsDusledky.h"
#include "risk/RsKoefDopad.h"
#include "risk/RsMnoRok.h"
#include "risk/RsOhrozDusl.h"
#include "risk/RsOhrozSkup.h"
#include "risk/RsOhrozeni.h"

void QelRegisterRiskTables()
{
    QelRegisterTable(ZyrRecordsetClassOf<CRsDuslSkup>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsDusledky>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsOhrozSkup>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsMnoRok>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsKoefDopad>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsOhrozeni>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsOhrozDusl>());
}
