/*
 * Defines two lists over the same inventory recordset: one by group, store and crisis situation,
 * the other by organisation units. Each constructor names the templates for the detail form, the
 * form for a new record and the report. AcceptRecord then prepares the lookups and the order of
 * rows, and DefineColumns puts the shared and the particular columns together. The scope columns
 * depend on lookups, while the organisation columns are used without any.
 */
#include "stock/records/view/EvidInventList.h"

#include "codelists/RsRezorty.h"
#include "codelists/view/CodeListsCaptionIds.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/RsUdal.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

// Kept apart from the arrays because the two lists place it differently: first in one, after the
// organisation units in the other.
constexpr CZyrColumnDecl kColNazEvidInvent{
    .column = "NazEvidInvent", .captionId = kCapNazEvidInvent, .align = kColumnLeft, .width = 200};

// These come from the group, the store, the store's department and the crisis situation, so each
// needs its lookup marked in CEvidInventList::AcceptRecord.
constexpr CZyrColumnDecl kScopeColumns[] = {
    {.column = "NazEvidInventSkup", .captionId = kCapEvidInventSkup, .align = kColumnLeft, .width = 200},
    {.column = "IdeEvidSkladu", .captionId = kCapEvidSklad, .align = kColumnLeft, .width = 110},
    {.column = "IdeRezortu", .captionId = kCapRezort, .align = kColumnLeft, .width = 50},
    {.column = "IdeEvidUdal", .captionId = kCapIdeEvidUdal, .align = kColumnLeft, .width = 120},
    {.column = "NazEvidUdal", .captionId = kCapNazEvidUdal, .align = kColumnLeft, .width = 120},
};

// CEvidInventZukaList marks no lookup for these names, so they have to be available from the
// inventory recordset itself.
constexpr CZyrColumnDecl kOrgUnitColumns[] = {
    {.column = "NazOrgStrukt2", .captionId = kCapNazOrgStruktPob, .align = kColumnLeft, .width = 150},
    {.column = "NazOrg1", .captionId = kCapOrgOss, .align = kColumnLeft, .width = 150},
    {.column = "NazOrgStrukt1", .captionId = kCapOrgStruktOss, .align = kColumnLeft, .width = 150},
};

// The date, reference, page settings and the last change, which close both lists.
constexpr CZyrColumnDecl kPrintColumns[] = {
    {.column = "DatEvidInvent", .captionId = kCapDatEvidInvent, .align = kColumnLeft, .width = 95},
    {.column = "CisloJednaci", .captionId = kCapCisloJednaciInvent, .align = kColumnLeft, .width = 80},
    {.column = "PrilohaCislo", .captionId = kCapPrilohaCislo, .align = kColumnCentre, .width = 60},
    {.column = "VytiskCislo", .captionId = kCapVytiskCislo, .align = kColumnCentre, .width = 60},
    {.column = "PocPolStr", .captionId = kCapPocPolStr, .align = kColumnCentre, .width = 60},
    {.column = "EvidInvent.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "EvidInvent.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CEvidInventList::CEvidInventList()
{
    SetDetailTemplateId(kTplEvidInventForm);
    SetNewTemplateId(kTplEvidInventFormAdd);
    SetReportTemplateId(kRptEvidInventReport);
}

// Marks the lookups behind kScopeColumns, level by level: the store is initialised before its
// department is marked. RemoveUnusedLookups comes last, once all marks are set.
bool CEvidInventList::AcceptRecord(CRsEvidInvent& inventories)
{
    inventories.Initialize();
    inventories.m_pEvidInventSkup->SetUsed();
    CRsEvidSklady* store = inventories.m_pEvidSklady;
    store->SetUsed();
    store->Initialize();
    store->m_pRezorty->SetUsed();
    inventories.m_pUdal->SetUsed();
    inventories.RemoveUnusedLookups();
    // nUzlu carries its table name because the joined group, store and crisis situation tables
    // have a column of that name too; without it the reference would be ambiguous.
    inventories.SetSort(
        QStringLiteral("EvidInvent.nUzlu, NazEvidInvent, NazEvidInventSkup, IdeEvidSkladu, IdeEvidUdal"));
    return true;
}

void CEvidInventList::DefineColumns()
{
    CEntityList::DefineColumns();
    // AddColumns takes a run of declarations, so the single one is passed as its address and a
    // count of 1.
    AddColumns({&kColNazEvidInvent, 1});
    AddColumns(kScopeColumns);
    AddColumns(kPrintColumns);
}

// Uses its own forms and report, so opening a row here does not lead to the form with a store and
// a crisis situation.
CEvidInventZukaList::CEvidInventZukaList()
{
    SetDetailTemplateId(kTplEvidInventZukaForm);
    SetNewTemplateId(kTplEvidInventZukaFormAdd);
    SetReportTemplateId(kRptEvidInventZukaReport);
}

// Marks nothing before removing the unused lookups, so a column taken from a group, store or
// crisis situation would need its lookup marked here first.
bool CEvidInventZukaList::AcceptRecord(CRsEvidInvent& inventories)
{
    inventories.Initialize();
    inventories.RemoveUnusedLookups();
    inventories.SetSort(QStringLiteral("EvidInvent.nUzlu, NazEvidInvent, NazOrgStrukt2, NazOrg1, NazOrgStrukt1"));
    return true;
}

// The organisation units come before the name here, whereas the sort order puts the name before
// them.
void CEvidInventZukaList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kOrgUnitColumns);
    AddColumns({&kColNazEvidInvent, 1});
    AddColumns(kPrintColumns);
}
