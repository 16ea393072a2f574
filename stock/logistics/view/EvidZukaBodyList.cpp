/*
 * Shows the items of logistics documents in two layouts chosen by m_bStores, which the
 * constructors set. AcceptRecord switches on the lookups that the columns read, and DefineColumns
 * then adds the matching columns, so both must branch on the flag in the same way.
 */
#include "stock/logistics/view/EvidZukaBodyList.h"

#include "codelists/RsMJ.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/sites/RsSklady.h"
#include "stock/logistics/view/EvidZukaPolColumns.h"
#include "stock/view/StockCaptionIds.h"

namespace {

// The columns are kept in small groups because the two layouts place them differently: the
// resource comes after the item area with the stores, but directly after the means without them.
constexpr CZyrColumnDecl kResource[] = {
    {.column = "IdeAnZdroje", .captionId = kCapIdeAnZdroje, .align = kColumnLeft, .width = 110},
};

constexpr CZyrColumnDecl kRequested[] = {
    {.column = "MnoDodSml", .captionId = kCapMnoOss, .align = kColumnRight, .width = 80},
};

constexpr CZyrColumnDecl kItemArea[] = {
    {.column = "EvidDoklPol.Plocha", .captionId = kCapPlochaPolZuka, .align = kColumnRight, .width = 95},
};

constexpr CZyrColumnDecl kCurrent[] = {
    {.column = "MnoStav", .captionId = kCapMnoAkt, .align = kColumnRight, .width = 80},
};

constexpr CZyrColumnDecl kStoreKind[] = {
    {.column = "varKodSkladu", .captionId = kCapKodSkladu, .align = kColumnLeft, .width = 160, .computed = true},
};

} // namespace

bool CEvidZukaBodyList::AcceptRecord(CRsEvidDoklPol& items)
{
    // The form keeps the items to its document, so neither a sort nor a filter.
    items.Initialize();
    items.m_pAnZdroje->SetUsed();
    CRsAnZdrojeProstr& resource = *items.m_pAnZdroje;
    // The warehouse is joined only for the layout that shows it; a warehouse column added to the
    // other layout needs this lookup as well.
    if (m_bStores)
        resource.m_pSklady->SetUsed();
    resource.m_pProstr->SetUsed();
    resource.m_pProstr->m_pTypy->SetUsed();
    resource.m_pProstr->m_pMJ->SetUsed();
    return true;
}

void CEvidZukaBodyList::DefineColumns()
{
    CEvidDoklPolBodyList::DefineColumns();
    AddColumns(EvidZukaPolColumns::Means());
    if (m_bStores) {
        AddColumns(kItemArea);
        AddColumns(kResource);
        AddColumns(kCurrent);
        AddColumns(EvidZukaPolColumns::Areas());
        AddColumns(kStoreKind);
        // Reads the Sklady lookup, so it belongs in this branch only.
        AddKeyColumn(QStringLiteral("Sklady.KodSkladu"));
    } else {
        AddColumns(kResource);
        AddColumns(EvidZukaPolColumns::Ordered());
        AddColumns(kRequested);
    }
    // Added after the branch so that the update columns end both layouts.
    AddColumns(EvidDoklPolBodyUpdateColumns());
}
