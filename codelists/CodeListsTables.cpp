/*
 * Enters the recordset classes of the shared code lists in the table registry, one call per class.
 * A named registrant guards the whole list, so calling the function again adds nothing. Classes
 * that serve as lookups stand before the classes that hold them: CRsCzNuts before CRsOrp, CRsOrp
 * before CRsObce, CRsRezorty before CRsNd and CRsObrSkup before CRsObr.
 */
#include "codelists/CodeListsTables.h"

#include "codelists/RsAnPrjSkup.h"
#include "codelists/RsCzCpa.h"
#include "codelists/RsCzNuts.h"
#include "codelists/RsDruhZasob.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsNomen.h"
#include "codelists/RsObce.h"
#include "codelists/RsObr.h"
#include "codelists/RsObrSkup.h"
#include "codelists/RsOrp.h"
#include "codelists/RsRezorty.h"
#include "codelists/RsSkp.h"
#include "codelists/RsTpOpa.h"
#include "codelists/RsTpOpaPol.h"
#include "codelists/RsTpOpaVaz.h"
#include "codelists/RsTpTxt.h"
#include "codelists/RsTpTxtVaz.h"
#include "codelists/RsUcelUziti.h"
#include "codelists/RsZkr.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/QelTableRegistry.h"

void QelRegisterCodeListsTables()
{
    const CZyrRegistrant registrant(QStringLiteral("codelists"));
    // The check has to stand before the first registration: a repeated call must leave without
    // entering the same tables a second time.
    if (registrant.IsRepeated())
        return;
    // The class of the whole table is entered; its filtered views, such as CRsCzNuts3 or
    // CRsMJPlatny, have no entry of their own.
    QelRegisterTable(ZyrRecordsetClassOf<CRsCzNuts>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsOrp>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsObce>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsRezorty>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsNd>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsUcelUziti>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsDruhZasob>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsZkr>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsObrSkup>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsObr>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnPrjSkup>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsTpTxt>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsTpTxtVaz>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsTpOpa>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsTpOpaPol>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsTpOpaVaz>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsNomen>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsCzCpa>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsMJ>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsSkp>());
    // The railway traffic points, which contacts name as their owner.
}
