#include "measures/view/OpaProCtrlList.h"

#include "framework/ui/ZyrListViewCol.h"
#include "measures/RsAnPrj.h"
#include "registers/codes/RsMJ.h"
#include "risk/view/JoinLookups.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorPrjStru", .captionId = 4668, .align = kColumnCentre, .width = 35},
    {.column = "NazAnPrj", .captionId = 4512, .width = 400},
    {.column = "IdeAnPrj", .captionId = 4183, .width = 60},
    {.column = "AnPrjStru.MnoCalc", .captionId = 4412, .align = kColumnRight, .width = 70},
    {.column = "IdeMJ", .captionId = 4409, .width = 50},
    {.column = "ProcVyuz", .captionId = 4727, .align = kColumnRight, .width = 30},
    {.column = "MnoMaxSkladu", .captionId = 4423, .align = kColumnRight, .width = 60},
    {.column = "varKoefSpo", .captionId = 4345, .align = kColumnCentre, .width = 75, .computed = true},
    {.column = "JeSumCalc", .captionId = 4285, .align = kColumnCentre, .width = 70},
    {.column = "AnPrjStru.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "AnPrjStru.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

COpaProCtrlList::COpaProCtrlList(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool COpaProCtrlList::AcceptRecordset(CZyrRecordset* pSet)
{
    if (!CEntityList::AcceptRecordset(pSet))
        return false;
    auto& rows = static_cast<CRsAnPrjStru&>(*pSet);
    rows.Initialize();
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
