#include "registers/sites/view/NebLatkyList.h"

#include "framework/ui/ZyrListViewCol.h"
#include "registers/sites/view/SitesTemplateIds.h"

namespace {

constexpr long kFillStep = 4000;

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazNebLatky", .captionId = 4506, .align = kColumnLeft, .width = 350},
    {.column = "IdeNebez", .captionId = 4180, .align = kColumnLeft, .width = 50},
    {.column = "KodUN", .captionId = 4340, .align = kColumnLeft, .width = 70},
    {.column = "IdeTridy", .captionId = 4204, .align = kColumnLeft, .width = 70},
    {.column = "NazTridy", .captionId = 4571, .align = kColumnLeft, .width = 200},
    {.column = "NebLatky.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "NebLatky.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CNebLatkyList::CNebLatkyList()
{
    SetNewTemplateId(kTplNebLatkyFormAdd);
    SetDetailTemplateId(kTplNebLatkyForm);
    SetReportTemplateId(kRptNebLatkyReport);
    SetBatchSize(kFillStep);
}

void CNebLatkyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
