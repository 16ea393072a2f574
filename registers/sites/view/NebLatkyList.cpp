/*
 * Sets up a list over CRsNebLatky from constants: the constructor hands the base class the
 * templates for a new record, the detail and the report together with the batch size, and
 * DefineColumns adds the column table to the columns the base class defines.
 */
#include "registers/sites/view/NebLatkyList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "registers/sites/view/SitesCaptionIds.h"
#include "registers/sites/view/SitesTemplateIds.h"

namespace {

constexpr long kFillStep = 4000;

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazNebLatky", .captionId = kCapNazNebLatky, .align = kColumnLeft, .width = 350},
    {.column = "IdeNebez", .captionId = kCapIdeNebez, .align = kColumnLeft, .width = 50},
    {.column = "KodUN", .captionId = kCapKodUN, .align = kColumnLeft, .width = 70},
    {.column = "IdeTridy", .captionId = kCapIdeTridy, .align = kColumnLeft, .width = 70},
    {.column = "NazTridy", .captionId = kCapNazTridy, .align = kColumnLeft, .width = 200},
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
    // The base class defines its columns first, so the ones from the table are added after them.
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
