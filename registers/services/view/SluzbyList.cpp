/*
 * Sets up the catalogue list of services. The constructor registers the templates for adding,
 * detail, search and report, AcceptRecord prepares the recordset with its joined lookups, and
 * DefineColumns declares the columns that read from it. The last two must stay in step, because
 * columns such as MJ.IdeMJ and NazNd belong to joined tables and not to the services themselves.
 */
#include "registers/services/view/SluzbyList.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsSkp.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "registers/services/view/ServicesCaptionIds.h"
#include "registers/services/view/ServicesTemplateIds.h"

namespace {

constexpr int kQrySluzby = 1357;

// A table prefix, as on MJ.IdeMJ or Sluzby.w_datupd, says which of the joined tables the column is
// read from.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazTypu", .captionId = kCapTyp, .align = kColumnLeft, .width = 200},
    {.column = "NazSluzby", .captionId = kCapNazSluzby, .align = kColumnLeft, .width = 250},
    {.column = "MJ.IdeMJ", .captionId = kCapIdeMJ, .align = kColumnLeft, .width = 50},
    {.column = "IdeCzCpa", .captionId = kCapIdeCzCpa, .align = kColumnLeft, .width = 100},
    {.column = "NazCzCpa", .captionId = kCapNazCzCpa, .align = kColumnLeft, .width = 300},
    {.column = "IdeNd", .captionId = kCapIdeNd, .align = kColumnLeft, .width = 100},
    {.column = "NazNd", .captionId = kCapNazNd, .align = kColumnLeft, .width = 300},
    {.column = "KodSkp", .captionId = kCapKodSkp, .align = kColumnLeft, .width = 100},
    {.column = "UzivKod", .captionId = kCapUzivKod, .align = kColumnLeft, .width = 80},
    {.column = "Sluzby.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "Sluzby.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// The description: only in the full column set.
constexpr CZyrColumnDecl kFullColumns[] = {
    {.column = "nDocPopSluzby",
     .captionId = kCapPopis,
     .align = kColumnLeft,
     .width = 450,
     .content = EZyrColumnContent::DocumentText},
};

} // namespace

CSluzbyList::CSluzbyList()
{
    SetNewTemplateId(kTplSluzbyFormAdd);
    SetDetailTemplateId(kTplSluzbyForm);
    SetSearchTemplateId(kQrySluzby);
    SetReportTemplateId(kRptSluzbyReport);
}

bool CSluzbyList::AcceptRecord(CRsSluzby& services)
{
    services.Initialize();
    for (CZyrRecordset* joined :
         std::initializer_list<CZyrRecordset*>{services.m_pTypy.get(), services.m_pMJ.get(), services.m_pSkp.get(),
                                               services.m_pNd.get(), services.m_pCzCpa.get()}) {
        // Each of the five lookups is initialised and marked as used, so that the query joins it.
        // A column added from a further table needs that table's recordset in this loop too.
        joined->Initialize();
        joined->SetUsed();
    }
    return true;
}

void CSluzbyList::DefineColumns()
{
    // The base class declares its own columns before the catalogue adds to them.
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    if (GetExtraColumnsFlag())
        AddColumns(kFullColumns);
}
