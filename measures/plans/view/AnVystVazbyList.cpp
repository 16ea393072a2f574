/*
 * Recomputes the link table of one main project, then lists it. AcceptRecord runs the computation
 * before it sets up the joins, the filter and the sort, and OnCommand runs it again ahead of the
 * base class's handling of a reload. The order matters in both places: rows read first would be
 * those of the previous computation.
 */
#include "measures/plans/view/AnVystVazbyList.h"

#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/RsAnHrany.h"
#include "measures/analysis/TrAnCalc.h"
#include "measures/view/AnPrjOwnerForm.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"

namespace {

constexpr SPlanColumn kColumns[] = {
    {.column = "AnHrany.nAnHrany", .captionId = kCapCisAnHrany, .align = kColumnRight, .width = 60},
    {.column = "AnHrany.IdeAnHrany", .captionId = kCapIdeAnHrany, .width = 80},
    {.column = "AnHrany.NazAnHrany", .captionId = kCapNazAnHrany, .width = 200},
    {.column = "AnHrany.nAnUzluOd", .captionId = kCapAnUzluOd, .align = kColumnRight, .width = 50},
    {.column = "AnHrany.nAnUzluDo", .captionId = kCapAnUzluDo, .align = kColumnRight, .width = 50},
    {.column = "AnHrany.KodHrany", .captionId = kCapKodHrany, .align = kColumnCentre, .width = 65},
    {.column = "AnPrj.NazAnPrj", .captionId = kCapNazAnPrj, .width = 120},
    {.column = "AnPrj.IdeAnPrj", .captionId = kCapIdeAnPrj, .width = 80},
    {.column = "AnPrj.nAnPrj", .captionId = kCapCisAnPrj, .align = kColumnRight, .width = 60},
    {.column = "AnPrjNiz.NazAnPrj", .captionId = kCapNazAnPrjNiz, .width = 120},
    {.column = "AnPrjNiz.IdeAnPrj", .captionId = kCapIdeAnPrjNiz, .width = 80},
    {.column = "AnPrjNiz.nAnPrj", .captionId = kCapCisAnPrjNiz, .align = kColumnRight, .width = 60},
    {.column = "WBSKod", .captionId = kCapWbsKod, .width = 200},
    {.column = "AnHrany.PorPrjHrany", .captionId = kCapPorPrjHrany, .width = 100},
};

} // namespace

CAnVystVazbyList::CAnVystVazbyList() : CEntityList(0, 0, 0) {}

bool CAnVystVazbyList::AcceptRecord(CRsAnVystVazby& links)
{
    ComputeOverview();
    links.Initialize();
    CRsAnHrany& edge = *links.m_pAnHrany;
    QelUseLookups({&edge});
    // The edge's project and its lower project have the same field names, and the column table
    // reads both as AnPrj and AnPrjNiz, so both lookups have to be in the query.
    edge.m_pAnPrj->SetUsed();
    edge.m_pAnPrjNiz->SetUsed();
    // Without a main project no filter is added, and the links of all main projects that the table
    // holds stay in the list.
    if (MainProject() > 0)
        links.AddFilter(links.GetSourceName() + QStringLiteral(".nAnPrjHlv = ") + QString::number(MainProject()));
    // WBSKod ranks first, so PorPrjHrany orders just the links that share a code, and the name
    // settles what is still equal.
    links.SetSort(QStringLiteral("WBSKod, PorPrjHrany, NazAnHrany"));
    return true;
}

bool CAnVystVazbyList::OnCommand(int nId, qintptr argument)
{
    if (nId == kCmdReload)
        ComputeOverview();
    return CPlanList::OnCommand(nId, argument);
}

void CAnVystVazbyList::ComputeOverview()
{
    if (MainProject() < 1)
        return;
    CTrAnVazby overview(MainProject(), this);
    overview.Execute();
}

void CAnVystVazbyList::DefineColumns()
{
    CPlanList::DefineColumns();
    AddPlanColumns(kColumns);
}
