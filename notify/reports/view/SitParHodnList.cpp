/*
 * Lists the allowed values of one parameter in a text and a number variant. AcceptRecord is shared
 * and asks the variant for its ValueColumn to complete the sort, while each variant adds its own
 * columns.
 */
#include "notify/reports/view/SitParHodnList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "notify/reports/view/HlasCaptionIds.h"

namespace {

constexpr CZyrColumnDecl kTextColumns[] = {
    {.column = "HodnParText", .captionId = kCapHodnParTextPovinny, .width = 300},
    {.column = "PorSitParHodn", .captionId = kCapPorSitParHodnText, .align = kColumnCentre, .width = 80},
    {.column = "SitParHodn.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "SitParHodn.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

constexpr CZyrColumnDecl kNumberColumns[] = {
    {.column = "HodnParNum", .captionId = kCapHodnParNumPovinne, .align = kColumnRight, .width = 100},
    {.column = "PorSitParHodn", .captionId = kCapPorSitParHodnNum, .align = kColumnCentre, .width = 80},
    {.column = "SitParHodn.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "SitParHodn.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

// CSitParForm passes in the child recordset it has added to the definition, which ties the rows to
// that parameter.
CSitParHodnList::CSitParHodnList(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool CSitParHodnList::AcceptRecord(CRsSitParHodn& values)
{
    values.InitializeWithoutLookups();
    // The value decides between equal order numbers: the text list sorts by "PorSitParHodn,
    // HodnParText", so two texts with order 2 follow each other by their text.
    values.SetSort(QStringLiteral("PorSitParHodn, ") + ValueColumn());
    return true;
}

// The base columns stay out: the values are shown within their parameter.
void CSitParHodnTextList::DefineColumns()
{
    AddColumns(kTextColumns);
}

void CSitParHodnNumList::DefineColumns()
{
    AddColumns(kNumberColumns);
}
