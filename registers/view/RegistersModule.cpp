#include "registers/view/RegistersModule.h"

#include "app/core/ZyrClassRegistry.h"
#include "app/entity/QelTemplateRow.h"
#include "registers/RegistersTables.h"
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
#include "registers/codes/view/CzCpaForm.h"
#include "registers/codes/view/CzCpaList.h"
#include "registers/codes/view/DruhZasobForm.h"
#include "registers/codes/view/DruhZasobList.h"
#include "registers/codes/view/MjForm.h"
#include "registers/codes/view/MjList.h"
#include "registers/codes/view/NdForm.h"
#include "registers/codes/view/NdList.h"
#include "registers/codes/view/NomenForm.h"
#include "registers/codes/view/NomenList.h"
#include "registers/codes/view/ObceList.h"
#include "registers/codes/view/ObrForm.h"
#include "registers/codes/view/ObrList.h"
#include "registers/codes/view/ObrSkupForm.h"
#include "registers/codes/view/ObrSkupList.h"
#include "registers/codes/view/OpaSkupForm.h"
#include "registers/codes/view/OpaSkupList.h"
#include "registers/codes/view/OrpForm.h"
#include "registers/codes/view/OrpList.h"
#include "registers/codes/view/RezortyForm.h"
#include "registers/codes/view/RezortyList.h"
#include "registers/codes/view/TpOpaForm.h"
#include "registers/codes/view/TpOpaList.h"
#include "registers/codes/view/TpOpaTree.h"
#include "registers/codes/view/UcelUzitiForm.h"
#include "registers/codes/view/UcelUzitiList.h"
#include "registers/codes/view/ZkrForm.h"
#include "registers/codes/view/ZkrList.h"
#include "registers/view/RegistersTemplateIds.h"

namespace {

using R = EQelRegistration;

constexpr SQelTemplateRow kTemplates[] = {
#include "registers/view/RegistersTemplates.inc"
};

constexpr SQelReportRow kReports[] = {
#include "registers/view/RegistersReports.inc"
};

} // namespace

namespace {

template <typename T> void Recordset(const char* name)
{
    ZyrRegisterRecordsetClass(QString::fromLatin1(name), ZyrRecordsetClassOf<T>());
}

template <typename T> void View(const char* name)
{
    ZyrRegisterViewClass(QString::fromLatin1(name), [] { return new T; });
}

} // namespace

void QelRegisterRegistersModule()
{
    QelRegisterRegistersTables();
    QelRegisterTemplateRows(kTemplates, kReports);

    Recordset<CRsRezorty>("CRsRezorty");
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
