#include "measures/MeasuresTables.h"

#include "app/core/QelTableRegistry.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnVystUdal.h"
#include "measures/RsAnVystZdroje.h"
#include "registers/resources/RsAnHranyPoz.h"
#include "registers/resources/RsAnZdrojePrj.h"

void QelRegisterMeasuresTables()
{
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnPrj>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnHrany>());
    // The resource data of projects and tasks refer to the tables registered above.
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnHranyPoz>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnZdrojePrj>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnVystUdal>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnVystZdroje>());
}
