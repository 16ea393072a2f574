/*
 * Lists the structure rows of a variant with the name, unit, limits and calculated count of each
 * attached measure. AcceptRecord joins the lookups and sets the order of the rows, and
 * DefineColumns lays the declared columns over the result.
 */
#include "measures/view/OpaProCtrlList.h"

#include "codelists/RsMJ.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/RsAnPrj.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "risk/view/RiskCaptionIds.h"
#include "risk/view/threats/JoinLookups.h"

namespace {

// The column varKoefSpo is marked as computed: it is put together from KoefSpoCit and KoefSpoJmen,
// which DefineColumns must therefore add as well.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorPrjStru", .captionId = kCapPor, .align = kColumnCentre, .width = 35},
    {.column = "NazAnPrj", .captionId = kCapNazResOpatreni, .width = 400},
    {.column = "IdeAnPrj", .captionId = kCapIdeOpatreni, .width = 60},
    {.column = "AnPrjStru.MnoCalc", .captionId = kCapMnoCalc, .align = kColumnRight, .width = 70},
    {.column = "IdeMJ", .captionId = kCapIdeMJ, .width = 50},
    {.column = "ProcVyuz", .captionId = kCapProcVyuz, .align = kColumnRight, .width = 30},
    {.column = "MnoMaxSkladu", .captionId = kCapMnoMaxSkladu, .align = kColumnRight, .width = 60},
    {.column = "varKoefSpo", .captionId = kCapKoefSpo, .align = kColumnCentre, .width = 75, .computed = true},
    {.column = "JeSumCalc", .captionId = kCapJeSumCalc, .align = kColumnCentre, .width = 70},
    {.column = "AnPrjStru.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "AnPrjStru.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

COpaProCtrlList::COpaProCtrlList(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool COpaProCtrlList::AcceptRecord(CRsAnPrjStru& rows)
{
    rows.Initialize();
    // The measure's name and identifier and the unit are not stored on the structure row, so their
    // columns depend on these two joins.
    JoinLookups({rows.GetChildLookup(), rows.m_pMJ});
    rows.SetSort(QStringLiteral("PorPrjStru"));
    return true;
}

void COpaProCtrlList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    // The row composes its coefficient from the two parts.
    AddKeyColumn(QStringLiteral("KoefSpoCit"));
    AddKeyColumn(QStringLiteral("KoefSpoJmen"));
}
