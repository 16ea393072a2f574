/*
 * Sets up a list of one resource's parameters: AcceptRecord joins the parameter types and sorts by
 * their name, and DefineColumns shows a computed value text beside the stored columns.
 */
#include "registers/resources/view/means/ZdrojeParList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/entity/QelEntityCaptionIds.h"

namespace {

// varHodnPar has no stored column behind it, hence the computed mark.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazTypu", .captionId = kCapTypZdrojePar, .width = 200},
    {.column = "varHodnPar", .captionId = kCapHodnota, .width = 125, .computed = true},
    {.column = "AnZdrojePar.Pozn", .captionId = kCapPoznamka, .width = 300},
    {.column = "AnZdrojePar.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "AnZdrojePar.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

CZdrojeParList::CZdrojeParList(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool CZdrojeParList::AcceptRecord(CRsAnZdrojePar& parameters)
{
    parameters.Initialize();
    // NazTypu, both a column and the sort key, comes from this lookup, so it is marked before the
    // unused ones are removed.
    parameters.m_pTypyPar->SetUsed();
    parameters.RemoveUnusedLookups();
    parameters.SetSort(QStringLiteral("NazTypu"));
    return true;
}

void CZdrojeParList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    // The value text is made of them.
    for (const char* column : {"HodnParNum", "HodnParText", "HodnParDat", "HodnParLog"})
        AddKeyColumn(QLatin1StringView(column));
}
