#include "risk/RiskTables.h"

#include "framework/data/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/QelTableRegistry.h"
#include "risk/RsDuslSkup.h"
#include "risk/RsDusledky.h"
#include "risk/RsKoefDopad.h"
#include "risk/RsKoefSkup.h"
#include "risk/RsMnoRok.h"
#include "risk/RsOhrozBud.h"
#include "risk/RsOhrozDusl.h"
#include "risk/RsOhrozPric.h"
#include "risk/RsOhrozSkup.h"
#include "risk/RsOhrozeni.h"
#include "risk/RsPriciny.h"
#include "risk/RsRizHodn.h"
#include "risk/RsRizMista.h"
#include "risk/RsRizMistaSkup.h"

void QelRegisterRiskTables()
{
    const CZyrRegistrant registrant(QStringLiteral("risk"));
    if (registrant.IsRepeated())
        return;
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
