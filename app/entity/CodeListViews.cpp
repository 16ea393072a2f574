/*
 * Ties the class names written in templates to the C++ classes behind them, and hands the
 * code-list tables to a database. The two register functions do not call each other: one fills the
 * global name registries with recordset classes and view factories, the other adds table classes
 * to the database it is given. A new code list therefore needs entries in both if its templates
 * and its table are to be found.
 */
#include "app/entity/CodeListViews.h"

#include "app/ZyrClassRegistry.h"
#include "app/entity/CzCpaForm.h"
#include "app/entity/CzCpaList.h"
#include "app/entity/DruhZasobForm.h"
#include "app/entity/DruhZasobList.h"
#include "app/entity/MjForm.h"
#include "app/entity/MjList.h"
#include "app/entity/NdForm.h"
#include "app/entity/NdList.h"
#include "app/entity/NomenForm.h"
#include "app/entity/NomenList.h"
#include "app/entity/ObceList.h"
#include "app/entity/ObrForm.h"
#include "app/entity/ObrList.h"
#include "app/entity/ObrSkupForm.h"
#include "app/entity/ObrSkupList.h"
#include "app/entity/OpaSkupForm.h"
#include "app/entity/OpaSkupList.h"
#include "app/entity/OrpForm.h"
#include "app/entity/OrpList.h"
#include "app/entity/RezortyForm.h"
#include "app/entity/RezortyList.h"
#include "app/entity/RsAnPrjSkup.h"
#include "app/entity/RsCzCpa.h"
#include "app/entity/RsDruhZasob.h"
#include "app/entity/RsNd.h"
#include "app/entity/RsNomen.h"
#include "app/entity/RsObce.h"
#include "app/entity/RsObr.h"
#include "app/entity/RsObrSkup.h"
#include "app/entity/RsOrp.h"
#include "app/entity/RsRezorty.h"
#include "app/entity/RsTpOpa.h"
#include "app/entity/RsUcelUziti.h"
#include "app/entity/RsZkr.h"
#include "app/entity/TpOpaForm.h"
#include "app/entity/TpOpaList.h"
#include "app/entity/TpOpaTree.h"
#include "app/entity/UcelUzitiForm.h"
#include "app/entity/UcelUzitiList.h"
#include "app/entity/ZkrForm.h"
#include "app/entity/ZkrList.h"
#include "registers/RsCzNuts.h"
#include "registers/RsMJ.h"

namespace {

template <typename T> void Recordset(const char* name)
{
    // The registry keeps the pointer as it is, so one class object per type serves every lookup of
    // the name.
    ZyrRegisterRecordsetClass(QString::fromLatin1(name), ZyrRecordsetClassOf<T>());
}

template <typename T> void View(const char* name)
{
    // The lambda captures nothing; the type alone decides what is built. T needs a default
    // constructor and must convert to CZyrView. Each call makes a new view and returns it as a raw
    // pointer.
    ZyrRegisterViewClass(QString::fromLatin1(name), [] { return new T; });
}

} // namespace

void QelRegisterCodeListViews()
{
    // Nothing ties the string to the type: a misspelt name compiles, but a lookup by the right
    // name then returns null. The order of these calls is free, since entries are found by name.
    Recordset<CRsRezorty>("CRsRezorty");
    // The CRsRezortyPlatny and CRsDruhZasobPlatny classes are registered by name only; the table
    // list below has just CRsRezorty and CRsDruhZasob.
    Recordset<CRsRezortyPlatny>("CRsRezortyPlatny");
    Recordset<CRsUcelUziti>("CRsUcelUziti");
    Recordset<CRsDruhZasob>("CRsDruhZasob");
    Recordset<CRsDruhZasobPlatny>("CRsDruhZasobPlatny");
    Recordset<CRsZkr>("CRsZkr");
    Recordset<CRsObrSkup>("CRsObrSkup");
    Recordset<CRsAnPrjSkup>("CRsAnPrjSkup");
    Recordset<CRsObr>("CRsObr");
    Recordset<CRsTpOpa>("CRsTpOpa");
    Recordset<CRsObce>("CRsObce");
    Recordset<CRsOrp>("CRsOrp");
    Recordset<CRsNd>("CRsNd");
    Recordset<CRsNomen>("CRsNomen");
    Recordset<CRsCzCpa>("CRsCzCpa");
    Recordset<CRsMJ>("CRsMJ");

    View<CRezortyForm>("CRezortyForm");
    View<CRezortyList>("CRezortyList");
    View<CUcelUzitiForm>("CUcelUzitiForm");
    View<CUcelUzitiFormAdd>("CUcelUzitiFormAdd");
    View<CUcelUzitiList>("CUcelUzitiList");
    View<CDruhZasobForm>("CDruhZasobForm");
    View<CDruhZasobList>("CDruhZasobList");
    View<CZkrForm>("CZkrForm");
    View<CZkrList>("CZkrList");
    View<CObrSkupForm>("CObrSkupForm");
    View<CObrSkupList>("CObrSkupList");
    View<COpaSkupForm>("COpaSkupForm");
    View<COpaSkupList>("COpaSkupList");
    View<CObrForm>("CObrForm");
    View<CObrFormAdd>("CObrFormAdd");
    View<CObrList>("CObrList");
    View<CTpOpaForm>("CTpOpaForm");
    View<CTpOpaFormAdd>("CTpOpaFormAdd");
    View<CTpOpaList>("CTpOpaList");
    View<CTpOpaTree>("CTpOpaTree");
    View<COrpForm>("COrpForm");
    View<COrpList>("COrpList");
    // Municipalities get a list but no form class here.
    View<CObceList>("CObceList");
    View<CNdForm>("CNdForm");
    View<CNdFormAdd>("CNdFormAdd");
    View<CNdList>("CNdList");
    View<CNomenForm>("CNomenForm");
    View<CNomenFormAdd>("CNomenFormAdd");
    View<CNomenList>("CNomenList");
    View<CCzCpaForm>("CCzCpaForm");
    View<CCzCpaList>("CCzCpaList");
    View<CMjForm>("CMjForm");
    View<CMjList>("CMjList");
}

void QelRegisterCodeListTables(CZyrDatabase& database)
{
    // Here the order counts, unlike in the name registry: a new table belongs after the tables it
    // refers to. CRsCzNuts is in this list although this file registers no name for it.
    for (const CZyrRecordsetClass* table :
         {ZyrRecordsetClassOf<CRsCzNuts>(), ZyrRecordsetClassOf<CRsOrp>(), ZyrRecordsetClassOf<CRsObce>(),
          ZyrRecordsetClassOf<CRsRezorty>(), ZyrRecordsetClassOf<CRsNd>(), ZyrRecordsetClassOf<CRsUcelUziti>(),
          ZyrRecordsetClassOf<CRsDruhZasob>(), ZyrRecordsetClassOf<CRsZkr>(), ZyrRecordsetClassOf<CRsObrSkup>(),
          ZyrRecordsetClassOf<CRsObr>(), ZyrRecordsetClassOf<CRsAnPrjSkup>(), ZyrRecordsetClassOf<CRsTpOpa>(),
          ZyrRecordsetClassOf<CRsNomen>(), ZyrRecordsetClassOf<CRsCzCpa>(), ZyrRecordsetClassOf<CRsMJ>()})
        database.RegisterTable(table);
}
