/*
 * Shows the reports of one event as a detail list whose rows open in the report form. AcceptRecord
 * settles the lookups and the order of the recordset, and DefineColumns extends the base columns
 * with the table below. The event pointer given at construction serves only to decide whether rows
 * may be added.
 */
#include "measures/forms/view/HlasSitCtrlList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/RsUdal.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/ids/QelTemplateIds.h"

namespace {

// The last two names carry the table Hlas, so that a joined table's column of the same name cannot
// be meant.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorHlas", .captionId = kCapPorHlas, .align = kColumnCentre, .width = 60},
    {.column = "NazHlas", .captionId = kCapNazHlas, .width = 300},
    {.column = "IdeHlas", .captionId = kCapIdeHlas, .width = 100},
    {.column = "DatSit", .captionId = kCapDatSit, .width = 120},
    {.column = "DatHlas", .captionId = kCapDatHlas, .width = 120},
    {.column = "Hlas.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "Hlas.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

CHlasSitCtrlList::CHlasSitCtrlList(CZyrRecordset* pSet, CRsUdal* pEvent) : CEntityList(pSet), m_pEvent(pEvent)
{
    SetDetailTemplateId(kTplHlasSitForm);
}

bool CHlasSitCtrlList::AcceptRecord(CRsHlasSit& reports)
{
    reports.Initialize();
    reports.RemoveUnusedLookups();
    reports.SetOrderBy(QStringLiteral("Hlas.DatHlas DESC"));
    return true;
}

void CHlasSitCtrlList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}

// Reports are made by the form's commands, never typed into the list: only the event's node decides.
bool CHlasSitCtrlList::CanAddNew()
{
    // Without an event, as after the default constructor, nothing can be added.
    return m_pEvent && m_pEvent->IsOwnRow();
}
