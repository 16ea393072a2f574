/*
 * Lists the groups one per row, each with the name of its kind from a joined lookup. The
 * constructor names the templates that the list opens, AcceptRecord prepares the recordset with
 * the lookup, and DefineColumns then names the columns to show, one of which needs that lookup.
 */
#include "registers/resources/view/groups/SkupinyList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"

namespace {

// NazTypu is read through the kinds lookup, so it depends on AcceptRecord marking that lookup as
// used.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazTypu", .captionId = kCapTypSkupiny, .align = kColumnLeft, .width = 150},
    {.column = "IdeSkupiny", .captionId = kCapIdeSkupiny, .align = kColumnLeft, .width = 100},
    {.column = "NazSkupiny", .captionId = kCapNazSkupiny, .align = kColumnLeft, .width = 350},
    {.column = "Pozn", .captionId = kCapPoznamka, .align = kColumnLeft, .width = 340},
    {.column = "Skupiny.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "Skupiny.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// Offered to the column choice of the general tables only.
constexpr CZyrColumnDecl kCatalogueOnly[] = {
    {.column = "nDocPopSkupiny",
     .captionId = kCapPopis,
     .align = kColumnLeft,
     .width = 450,
     .content = EZyrColumnContent::DocumentText},
};

} // namespace

// A new group and an existing one open under different templates, so that the form knows which of
// the two it is.
CSkupinyList::CSkupinyList()
{
    SetNewTemplateId(kTplSkupinyFormAdd);
    SetDetailTemplateId(kTplSkupinyForm);
    SetSearchTemplateId(kQrySkupiny);
    SetReportTemplateId(kRptSkupinyReport);
}

bool CSkupinyList::AcceptRecord(CRsSkupiny& groups)
{
    groups.Initialize();
    // The lookup gives the text of the kind, where the group itself holds only its number.
    groups.m_pTypySkupiny->Initialize();
    groups.m_pTypySkupiny->SetUsed();
    return true;
}

void CSkupinyList::DefineColumns()
{
    // The columns of the base list come first, and the description only if the extra columns are
    // asked for.
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    if (GetExtraColumnsFlag())
        AddColumns(kCatalogueOnly);
}
