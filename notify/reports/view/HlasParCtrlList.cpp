/*
 * Prepares and lays out the parameter lists that stand inside the template and report forms. The
 * shared base class sets up the recordset, its one lookup and its order in AcceptRecord, while
 * each derived list brings its own columns in DefineColumns. The two steps depend on each other,
 * because the name and comment columns come from the lookup that AcceptRecord keeps.
 */
#include "notify/reports/view/HlasParCtrlList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "notify/reports/RsSitPar.h"
#include "notify/reports/view/HlasCaptionIds.h"

namespace {

constexpr CZyrColumnDecl kTemplateColumns[] = {
    {.column = "PorHlasPar", .captionId = kCapPorHlasPar, .align = kColumnCentre, .width = 70},
    {.column = "NazSitPar", .captionId = kCapNazSitPar, .width = 300},
    {.column = "KomSitPar", .captionId = kCapKomSitPar, .width = 300},
    {.column = "HlasPar.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "HlasPar.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

constexpr CZyrColumnDecl kReportColumns[] = {
    {.column = "PorHlasPar", .captionId = kCapPorHlasPar, .align = kColumnCentre, .width = 70},
    {.column = "NazSitPar", .captionId = kCapNazSitPar, .width = 200},
    {.column = "varHodnPar", .captionId = kCapHodnPar, .width = 300, .computed = true},
    {.column = "PoznHlasPar", .captionId = kCapPoznHlasPar, .width = 300},
    {.column = "KomSitPar", .captionId = kCapKomSitPar, .width = 300},
    {.column = "HlasPar.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "HlasPar.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

CHlasParCtrlList::CHlasParCtrlList(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool CHlasParCtrlList::AcceptRecord(CRsHlasPar& parameters)
{
    parameters.Initialize();
    // The definition has to be marked before the unused lookups are removed; otherwise it would go
    // with them, and NazSitPar, which the sort needs as well, would have no source.
    parameters.m_pSitPar->SetUsed();
    parameters.RemoveUnusedLookups();
    // The order number need not be unique: two parameters numbered 2 stand by their names.
    parameters.SetSort(QStringLiteral("PorHlasPar, NazSitPar"));
    return true;
}

void CHlasSablParCtrlList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kTemplateColumns);
}

CHlasSitParCtrlList::CHlasSitParCtrlList()
{
    SetRight(kDeleteRight, -1);
}

CHlasSitParCtrlList::CHlasSitParCtrlList(CZyrRecordset* pSet) : CHlasParCtrlList(pSet)
{
    // Set in both constructors, so the right applies whether or not the list is created with a
    // recordset.
    SetRight(kDeleteRight, -1);
}

void CHlasSitParCtrlList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kReportColumns);
    // Read for the filled value.
    for (const char* column : {"HlasPar.HodnParNum", "HlasPar.HodnParText", "HlasPar.HodnParDat"})
        AddKeyColumn(QString::fromLatin1(column));
}
