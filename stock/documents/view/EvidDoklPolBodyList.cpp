/*
 * Prepares the item lists shown inside a document's form: their joined resource data, their
 * columns and whether rows may be added or deleted. Both lists build their columns from shared
 * price, movement and class groups and differ in the tail and in how they use the resource. Adding
 * and deleting depend on the state of the parent document.
 */
#include "stock/documents/view/EvidDoklPolBodyList.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsMJ.h"
#include "codelists/RsSkp.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/contracts/view/ContractsCaptionIds.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/services/view/ServicesCaptionIds.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/sites/view/SitesCaptionIds.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/documents/view/EvidDoklPolPriList.h"
#include "stock/documents/view/EvidDoklPolRows.h"
#include "stock/view/StockCaptionIds.h"

namespace {

constexpr CZyrColumnDecl kEvidDoklPolBodyUpdate[] = {
    {.column = "EvidDoklPol.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "EvidDoklPol.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

constexpr CZyrColumnDecl kEvidDoklPolBodyTail[] = {
    {.column = "IdeEvidSkladu", .captionId = kCapEvidSklad, .align = kColumnLeft, .width = 110},
    {.column = "NazEvidInventSkup", .captionId = kCapEvidInventSkup, .align = kColumnLeft, .width = 200},
    {.column = "EvidDoklPol.IdeEvidPlan", .captionId = kCapIdeEvidPlan, .align = kColumnLeft, .width = 90},
};

} // namespace

std::span<const CZyrColumnDecl> EvidDoklPolBodyUpdateColumns()
{
    // The span points into a constant array that lives as long as the program, so callers may keep
    // it.
    return kEvidDoklPolBodyUpdate;
}

bool EvidDoklIsPostedParentOf(const CZyrRecordset* pRows)
{
    const auto* document = pRows ? dynamic_cast<const CRsEvidDokl*>(pRows->GetParentSet()) : nullptr;
    // Only the state "A" counts as posted. Without rows, or with a parent that is no document, the
    // answer is false and the base's own decision stands.
    return document && document->m_strJeStavAkt == QLatin1String("A");
}

bool CEvidDoklPolBodyList::CanDelete()
{
    // Deleting an item of a posted document is refused even where the base would allow it.
    return CEntityList::CanDelete() && !EvidDoklIsPostedParentOf(m_pSet);
}

bool CEvidDoklPolBodyList::CanAddNew()
{
    return CEntityList::CanAddNew() && !EvidDoklIsPostedParentOf(m_pSet);
}

bool CEvidDoklPolPriBodyList::AcceptRecord(CRsEvidDoklPol& items)
{
    // The form keeps the items to its document.
    items.Initialize();
    EvidDoklPolRows::UseResource(items, true, false);
    return true;
}

void CEvidDoklPolPriBodyList::DefineColumns()
{
    CEntityList::DefineColumns();
    // The order of these calls is the order of the columns, with the movement total between prices
    // and classes.
    AddColumns(EvidDoklPolPriceColumns());
    AddEvidDoklPolMovementTotal(*this);
    AddColumns(EvidDoklPolClassColumns());
    AddColumns(kEvidDoklPolBodyTail);
    AddColumns(kEvidDoklPolBodyUpdate);
}

bool CEvidDoklPolPreBodyList::AcceptRecord(CRsEvidDoklPol& items)
{
    items.Initialize();
    EvidDoklPolRows::UseResource(items, false, false);
    return true;
}

void CEvidDoklPolPreBodyList::DefineColumns()
{
    // Unlike the list above, this one leaves out store, inventory group and plan.
    CEntityList::DefineColumns();
    AddColumns(EvidDoklPolPriceColumns());
    AddEvidDoklPolMovementTotal(*this);
    AddColumns(EvidDoklPolClassColumns());
    AddColumns(kEvidDoklPolBodyUpdate);
}
