/*
 * Lists car types in a grid. The constructor picks the templates for adding, detail and report,
 * and DefineColumns lays out the grid from one constant table.
 */
#include "registers/railway/view/vlaky/VlakyVozyTypyList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"

namespace {

// Array order is the order in which the columns are added. The last two names carry their table,
// which keeps them unambiguous if the query joins another table with columns of the same names.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "IdeTypuVozu", .captionId = kCapIdeTypuVozu, .align = kColumnLeft, .width = 100},
    {.column = "NazTypuVozu", .captionId = kCapNazTypuVozu, .align = kColumnLeft, .width = 300},
    {.column = "ProvedTypuVozu", .captionId = kCapProvedTypuVozu, .align = kColumnLeft, .width = 150},
    {.column = "TechPruTypuVozu", .captionId = kCapTechPruTypuVozu, .align = kColumnLeft, .width = 200},
    {.column = "NazOrgVyrobce", .captionId = kCapNazOrgVyrobce, .align = kColumnLeft, .width = 300},
    {.column = "VlakyVozyTypy.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "VlakyVozyTypy.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CVlakyVozyTypyList::CVlakyVozyTypyList()
{
    SetNewTemplateId(kTplVlakyVozyTypyFormAdd);
    SetDetailTemplateId(kTplVlakyVozyTypyForm);
    SetReportTemplateId(kRptVlakyVozyTypyReport);
}

void CVlakyVozyTypyList::DefineColumns()
{
    // The base class defines its columns first, so those of kColumns come after them.
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
