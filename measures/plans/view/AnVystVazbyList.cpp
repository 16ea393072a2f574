#include "measures/plans/view/AnVystVazbyList.h"

#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrListViewCol.h"
#include "measures/RsAnHrany.h"
#include "measures/analysis/TrAnCalc.h"
#include "measures/view/AnPrjOwnerForm.h"

namespace {

constexpr SPlanColumn kColumns[] = {
    {.column = "AnHrany.nAnHrany", .captionId = 4059, .align = kColumnRight, .width = 60},
    {.column = "AnHrany.IdeAnHrany", .captionId = 4152, .width = 80},
    {.column = "AnHrany.NazAnHrany", .captionId = 4455, .width = 200},
    {.column = "AnHrany.nAnUzluOd", .captionId = 4899, .align = kColumnRight, .width = 50},
    {.column = "AnHrany.nAnUzluDo", .captionId = 4117, .align = kColumnRight, .width = 50},
    {.column = "AnHrany.KodHrany", .captionId = 4321, .align = kColumnCentre, .width = 65},
    {.column = "AnPrj.NazAnPrj", .captionId = 4456, .width = 120},
    {.column = "AnPrj.IdeAnPrj", .captionId = 4154, .width = 80},
    {.column = "AnPrj.nAnPrj", .captionId = 4064, .align = kColumnRight, .width = 60},
    {.column = "AnPrjNiz.NazAnPrj", .captionId = 4458, .width = 120},
    {.column = "AnPrjNiz.IdeAnPrj", .captionId = 4157, .width = 80},
    {.column = "AnPrjNiz.nAnPrj", .captionId = 4065, .align = kColumnRight, .width = 60},
    {.column = "WBSKod", .captionId = 4858, .width = 200},
    {.column = "AnHrany.PorPrjHrany", .captionId = 5686, .width = 100},
};

} // namespace

CAnVystVazbyList::CAnVystVazbyList() : CPlanList(0, 0, 0) {}

bool CAnVystVazbyList::AcceptRecordset(CZyrRecordset* pSet)
{
    auto* links = dynamic_cast<CRsAnVystVazby*>(pSet);
    if (!links || !CPlanList::AcceptRecordset(pSet))
        return false;
    ComputeOverview();
    links->Initialize();
    CRsAnHrany& edge = *links->m_pAnHrany;
    QelUseLookups({&edge});
    edge.m_pAnPrj->SetUsed();
    edge.m_pAnPrjNiz->SetUsed();
    if (MainProject() > 0)
        links->AddFilter(links->GetSourceName() + QStringLiteral(".nAnPrjHlv = ") + QString::number(MainProject()));
    links->SetSort(QStringLiteral("WBSKod, PorPrjHrany, NazAnHrany"));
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
