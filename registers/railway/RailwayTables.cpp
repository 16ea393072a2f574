#include "registers/railway/RailwayTables.h"

#include "framework/data/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/QelTableRegistry.h"
#include "product/core/ZyrClassRegistry.h"
#include "registers/codes/CodeListsTables.h"
#include "registers/railway/RsInfraDopravny.h"
#include "registers/railway/RsInfraMosty.h"
#include "registers/railway/RsInfraTrate.h"
#include "registers/railway/RsInfraTunely.h"
#include "registers/railway/RsInfraUseky.h"
#include "registers/railway/RsInfraVlecky.h"
#include "registers/railway/RsInfraVleckyObr.h"
#include "registers/railway/RsVlaky.h"

void QelRegisterRailwayTables()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/railway"));
    if (registrant.IsRepeated())
        return;
    QelRegisterCodeListsTables();
    QelRegisterTable(ZyrRecordsetClassOf<CRsInfraTrate>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsInfraDopravny>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsInfraVlecky>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsInfraUseky>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsInfraMosty>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsInfraTunely>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsVlaky>());
    // The pictures of the sidings.
    QelRegisterTable(ZyrRecordsetClassOf<CRsInfraVleckyObr>());
    // The contacts of the organisations register below look their stations up by this name.
    ZYR_REGISTER_RECORDSET_CLASS(CRsInfraDopravny);
}
