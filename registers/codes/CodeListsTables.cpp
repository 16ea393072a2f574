/*
 * Registers the recordset classes of the code lists with the table registry, under one registrant
 * name. A repeated call ends before the first registration, so callers such as the test start-up
 * need not know whether another has run already. A new code list table gets its include and its
 * line here.
 */
#include "registers/codes/CodeListsTables.h"

#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/QelTableRegistry.h"
#include "registers/codes/RsAnPrjSkup.h"
#include "registers/codes/RsCzCpa.h"
#include "registers/codes/RsCzNuts.h"
#include "registers/codes/RsDruhZasob.h"
#include "registers/codes/RsMJ.h"
#include "registers/codes/RsNd.h"
#include "registers/codes/RsNomen.h"
#include "registers/codes/RsObce.h"
#include "registers/codes/RsObr.h"
#include "registers/codes/RsObrSkup.h"
#include "registers/codes/RsOrp.h"
#include "registers/codes/RsRezorty.h"
#include "registers/codes/RsSkp.h"
#include "registers/codes/RsTpOpa.h"
#include "registers/codes/RsTpOpaPol.h"
#include "registers/codes/RsTpOpaVaz.h"
#include "registers/codes/RsTpTxt.h"
#include "registers/codes/RsTpTxtVaz.h"
#include "registers/codes/RsUcelUziti.h"
#include "registers/codes/RsZkr.h"

void QelRegisterCodeListsTables()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/codes"));
    // Without this return a second call would pass the whole list to QelRegisterTable again.
    if (registrant.IsRepeated())
        return;
    // Tables that a lookup points to stand ahead of the tables holding that lookup: CzNuts, Orp,
    // Obce in a chain, and Rezorty before Nd. Derived variants such as CRsCzNuts3 or
    // CRsRezortyPlatny are not listed, as they read the table of a class that is.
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
