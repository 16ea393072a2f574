/*
 * Lists the parameters of one catalogue item by the name of their type, with the value as a
 * computed text.
 */
#include "registers/resources/view/catalogue/ProstrParList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/entity/QelEntityCaptionIds.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazTypu", .captionId = kCapParametr, .width = 200},
    {.column = "varHodnPar", .captionId = kCapHodnota, .align = kColumnRight, .width = 80, .computed = true},
    {.column = "ProstrPar.Pozn", .captionId = kCapPoznamka, .width = 200},
    {.column = "ProstrPar.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "ProstrPar.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

CProstrParList::CProstrParList(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool CProstrParList::AcceptRecord(CRsProstrPar& parameters)
{
    parameters.Initialize();
    // The type supplies NazTypu for the first column and for the sort, so it must be marked before
    // RemoveUnusedLookups.
    parameters.m_pTypyPar->SetUsed();
    parameters.RemoveUnusedLookups();
    parameters.SetSort(QStringLiteral("NazTypu"));
    return true;
}

void CProstrParList::DefineColumns()
{
    CEntityList::DefineColumns();
    // varHodnPar is no table column, so the two columns behind it have to follow as key columns.
    AddColumns(kColumns);
    // The value text is made of them.
    AddKeyColumn(QStringLiteral("HodnParNum"));
    AddKeyColumn(QStringLiteral("HodnParText"));
}
