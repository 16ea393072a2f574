/*
 * Lists reference record stores together with the name of the custodian's node. That name is not
 * in the store's own table, so AcceptRecord attaches a node recordset joined through gUzlu, and
 * the Uzle.NazUzlu column reads from it. New and existing stores open in the two templates of the
 * same form, set in the constructor.
 */
#include "stock/reserves/view/ZepoRefEvidSkladyList.h"

#include "framework/data/system/RsUzle.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

constexpr CZyrColumnDecl kStoreColumns[] = {
    {.column = "ZepoEvidSklady.IdeEvidSkladu", .captionId = kCapIdeEvidSkladuRef, .align = kColumnLeft, .width = 90},
    {.column = "ZepoEvidSklady.NazEvidSkladu", .captionId = kCapNazEvidSkladuRef, .align = kColumnLeft, .width = 300},
    {.column = "ZepoEvidSklady.JeRucne", .captionId = kCapJeRucne, .align = kColumnCentre, .width = 55},
    {.column = "ZepoEvidSklady.IdeRezortu", .captionId = kCapRezortRef, .align = kColumnLeft, .width = 70},
    {.column = "ZepoEvidSklady.IdeDruhZasob", .captionId = kCapDruhZasobRef, .align = kColumnLeft, .width = 90},
    {.column = "Uzle.NazUzlu", .captionId = kCapNazUzluOchr, .align = kColumnLeft, .width = 500},
    {.column = "ZepoEvidSklady.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "ZepoEvidSklady.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CZepoRefEvidSkladyList::CZepoRefEvidSkladyList()
{
    SetNewTemplateId(kTplZepoRefEvidSkladyFormAdd);
    SetDetailTemplateId(kTplZepoRefEvidSkladyForm);
    SetReportTemplateId(kRptRefTpkvEvidSkladyReport);
}

bool CZepoRefEvidSkladyList::AcceptRecord(CRsZepoEvidSklady& stores)
{
    stores.Initialize();
    // The custodian is named by its node's GUID; a list read again keeps the one join.
    CRsUzle* nodes = stores.FindLookupOfClass<CRsUzle>();
    // The lookup is added only when none of this class is found. AddTextLookup takes over the new
    // recordset through the unique_ptr, and the plain pointer kept here does not own it.
    if (!nodes)
        nodes = stores.AddTextLookup(&stores.m_gUzlu, QStringLiteral("gUzlu"),
                                     std::make_unique<CRsUzle>(stores.GetDatabase()));
    // Runs for a found lookup as well as for a new one, so a repeated read prepares the nodes
    // again without a second join.
    nodes->Initialize();
    nodes->SetUsed();
    stores.SetSort(QStringLiteral("ZepoEvidSklady.IdeEvidSkladu DESC"));
    return true;
}

void CZepoRefEvidSkladyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kStoreColumns);
}
