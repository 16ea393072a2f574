#include "measures/MeasuresTables.h"

#include "app/core/QelTableRegistry.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnHranyPoz.h"
#include "measures/RsAnPrj.h"

void QelRegisterMeasuresTables()
{
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnPrj>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnHrany>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnHranyPoz>());
}
