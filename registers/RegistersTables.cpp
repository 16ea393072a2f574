/*
 * Hands the recordset classes of the registers and code lists to the table registry, one call for
 * each class. ZyrRecordsetClassOf turns the class named as template argument into the value that
 * QelRegisterTable takes. The function keeps no state and returns nothing, so whatever needs these
 * tables in the registry has to run after it.
 */
#include "registers/RegistersTables.h"

#include "app/core/QelTableRegistry.h"
#include "framework/data/ZyrRecordsetClass.h"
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
#include "registers/codes/RsTpOpa.h"
#include "registers/codes/RsUcelUziti.h"
#include "registers/codes/RsZkr.h"
#include "registers/contracts/RsPotreby.h"
#include "registers/contracts/RsSluzbyStav.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsCinnosti.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsFunkce.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"
#include "registers/railway/RsInfraTrate.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/services/RsSluzby.h"
#include "registers/sites/RsBudovy.h"
#include "registers/warehouses/RsEvidSklady.h"

// A new register needs its header above and a line here. A missing header stops the build, but a
// missing line does not: the class still compiles and is merely not registered by this function.
void QelRegisterRegistersTables()
{
    QelRegisterTable(ZyrRecordsetClassOf<CRsCinnosti>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsOrg>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsOrgStrukt>());
    // Addresses stand before the buildings that refer to them, but the list is not strictly in
    // order of reference: buildings also hold an nOsoby key, and CRsOsoby follows much later.
    QelRegisterTable(ZyrRecordsetClassOf<CRsAdresy>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsBudovy>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsCzNuts>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsOrp>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsObce>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsRezorty>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsNd>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsUcelUziti>());
    // CRsDruhZasobPlatny has no line of its own, as it narrows this class by a filter and brings
    // no table with it.
    QelRegisterTable(ZyrRecordsetClassOf<CRsDruhZasob>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsZkr>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsObrSkup>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsObr>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnPrjSkup>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsTpOpa>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsNomen>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsCzCpa>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsMJ>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsZpr>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsRes>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsSluzby>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsOsoby>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsFunkce>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsOsobyFunkce>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsSmlouvy>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsPotreby>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsSluzbyStav>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsProstr>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsInfraTrate>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidSklady>());
    // Each class appears once in the list; look for an existing line before adding one.
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnZdroje>());
}
