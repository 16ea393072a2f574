#include "registers/processors/ProcessorsTables.h"

#include "app/core/QelTableRegistry.h"
#include "app/core/ZyrClassRegistry.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"

void QelRegisterProcessorsTables()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/processors"));
    if (registrant.IsRepeated())
        return;
    QelRegisterTable(ZyrRecordsetClassOf<CRsZpr>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsRes>());
    // The contacts of the organisations register below look their processors up by this name.
    ZyrRegisterRecordsetClassOf<CRsZpr>("CRsZpr");
}
