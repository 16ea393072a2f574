/*
 * Prepares a service's parameters for display. AcceptRecord joins the kind of each parameter and
 * sorts by its name, and DefineColumns shows that name beside the value and note. The recordset is
 * supplied by whoever creates the list.
 */
#include "registers/services/view/SluzbyParList.h"

#include "framework/ui/ZyrListViewCol.h"
#include "product/core/QelCaptionIds.h"
#include "product/core/RsTypy.h"
#include "product/entity/QelEntityCaptionIds.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "TypyPar.NazTypu", .captionId = kCapParametr, .align = kColumnLeft, .width = 200},
    // A parameter holds its value in one of the two, as its kind says.
    {.column = "HodnParNum", .captionId = kCapHodnota, .align = kColumnRight, .width = 100},
    {.column = "HodnParText", .captionId = kCapHodnota, .align = kColumnLeft, .width = 150},
    {.column = "SluzbyPar.Pozn", .captionId = kCapPoznamka, .align = kColumnLeft, .width = 250},
    {.column = "SluzbyPar.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "SluzbyPar.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CSluzbyParList::CSluzbyParList(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool CSluzbyParList::AcceptRecord(CRsSluzbyPar& parameters)
{
    parameters.Initialize();
    parameters.m_pTypyPar->SetUsed();
    // The sort names a column of the joined kind table, so it depends on m_pTypyPar being marked
    // as used.
    parameters.SetSort(QStringLiteral("TypyPar.NazTypu"));
    return true;
}

void CSluzbyParList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
