#include "notify/mobile/view/ShpZdrojeList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "notify/mobile/view/MobileCaptionIds.h"
#include "notify/mobile/view/MobileLookups.h"
#include "notify/view/NotifyTemplateIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/resources/RsAnZdroje.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "ShpZdroje.DatPozice", .captionId = kCapDatPoziceMob, .align = kColumnLeft, .width = 130},
    {.column = "ShpZdroje.JePosledni", .captionId = kCapJePosledni, .align = kColumnCentre, .width = 80},
    {.column = "IdeAnZdroje", .captionId = kCapIdeAnZdrojeMob, .align = kColumnLeft, .width = 120},
    {.column = "NazAnZdroje", .captionId = kCapNazAnZdrojeMob, .align = kColumnLeft, .width = 200},
    {.column = "Prijmeni", .captionId = kCapPrijmeni, .align = kColumnLeft, .width = 100},
    {.column = "Jmeno", .captionId = kCapJmeno, .align = kColumnLeft, .width = 100},
    {.column = "IdeOsoby", .captionId = kCapIdeOsoby, .align = kColumnLeft, .width = 80},
    {.column = "NazProstr", .captionId = kCapNazProstr, .align = kColumnLeft, .width = 200},
    {.column = "Org.NazOrg", .captionId = kCapNazOrg, .align = kColumnLeft, .width = 100},
    {.column = "NazOrgStrukt", .captionId = kCapNazOrgStrukt, .align = kColumnLeft, .width = 100},
    {.column = "NazFunkce", .captionId = kCapNazFunkce, .align = kColumnLeft, .width = 100},
    {.column = "ShpZdroje.X", .captionId = kCapZemDelka, .align = kColumnRight, .width = 85},
    {.column = "ShpZdroje.Y", .captionId = kCapZemSirka, .align = kColumnRight, .width = 85},
};

} // namespace

CShpZdrojeList::CShpZdrojeList()
{
    SetDetailTemplateId(kTplShpZdrojeForm);
    SetReportTemplateId(kRptShpZdrojeReport);
}

bool CShpZdrojeList::AcceptRecord(CRsShpZdroje& positions)
{
    positions.Initialize();
    CRsAnZdroje& resource = *positions.m_pAnZdroje;
    resource.SetUsed();
    resource.Initialize();
    MobileUseOwnerLookups(resource);
    positions.SetSort(QStringLiteral("DatPozice DESC"));
    // Only the node's own positions: a position carries no shared rows.
    positions.AddFilter(positions.GetSourceName() + QStringLiteral(".nUzlu=") + QString::number(GetCurNode()));
    return true;
}

void CShpZdrojeList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
