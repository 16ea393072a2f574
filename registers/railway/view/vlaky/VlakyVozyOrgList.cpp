/*
 * Lists car holders with their series and type, either for the whole node or narrowed to one
 * series or type. The narrowing comes from the context: a form stores its record's key there
 * before opening the list, and AcceptRecord turns a positive key into a filter.
 */
#include "registers/railway/view/vlaky/VlakyVozyOrgList.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/vlaky/RsVlakyVozy.h"
#include "registers/railway/vlaky/RsVlakyVozyTypy.h"

namespace {

// MnoVozu needs its prefix because the series has a column of that name too.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "IdeRadyVozu", .captionId = kCapIdeRadyVozu, .align = kColumnLeft, .width = 100},
    {.column = "NazRadyVozu", .captionId = kCapNazRadyVozu, .align = kColumnLeft, .width = 250},
    {.column = "IdeTypuVozu", .captionId = kCapIdeTypuVozu, .align = kColumnLeft, .width = 100},
    {.column = "NazOrgDrzitele", .captionId = kCapNazOrgDrzitele, .align = kColumnLeft, .width = 250},
    {.column = "NazOrgVlastnika", .captionId = kCapNazOrgVlastnika, .align = kColumnLeft, .width = 250},
    {.column = "VlakyVozyOrg.MnoVozu", .captionId = kCapMnoVozu, .align = kColumnRight, .width = 80},
    {.column = "NazTypuVozu", .captionId = kCapNazTypuVozu, .align = kColumnLeft, .width = 200},
    {.column = "NazOrgVyrobce", .captionId = kCapNazOrgVyrobce, .align = kColumnLeft, .width = 200},
    {.column = "VlakyVozyOrg.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "VlakyVozyOrg.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

// The new and detail ids match those CVlakyVozyOrgForm passes to its base.
CVlakyVozyOrgList::CVlakyVozyOrgList()
{
    SetNewTemplateId(kTplVlakyVozyOrgFormAdd);
    SetDetailTemplateId(kTplVlakyVozyOrgForm);
    SetReportTemplateId(kRptVlakyVozyOrgReport);
}

bool CVlakyVozyOrgList::AcceptRecord(CRsVlakyVozyOrg& holders)
{
    // The filters below name columns of the two joined tables, so both joins have to be in use.
    holders.Initialize();
    holders.m_pVlakyVozy->Initialize();
    holders.m_pVlakyVozy->SetUsed();
    holders.m_pVlakyVozyTypy->Initialize();
    holders.m_pVlakyVozyTypy->SetUsed();
    // The series or type form that opened the list named its row in the context.
    if (GetContext().CurVlakyVozy > 0)
        holders.AddFilter(QStringLiteral("VlakyVozy.nVlakyVozu = ") + QString::number(GetContext().CurVlakyVozy));
    // Tested separately from the series: with CurWagonType at 7 the filter reads
    // "VlakyVozyTypy.nVlakyVozyTypy = 7", and a zero or negative key adds none.
    if (GetContext().CurWagonType > 0)
        holders.AddFilter(QStringLiteral("VlakyVozyTypy.nVlakyVozyTypy = ") +
                          QString::number(GetContext().CurWagonType));
    return true;
}

void CVlakyVozyOrgList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
