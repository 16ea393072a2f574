#include "notify/mobile/view/ZdrojeMobilCtrlList.h"

#include "framework/data/ZyrUser.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "notify/mobile/view/MobileCaptionIds.h"
#include "notify/mobile/view/MobileColumns.h"
#include "notify/mobile/view/MobileLookups.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/resources/RsAnZdroje.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorZdrojeSkupPol", .captionId = kCapPorZdrojeSkupPol, .align = kColumnCentre, .width = 60},
    {.column = "NazAnZdroje", .captionId = kCapNazAnZdrojeMob, .width = 200},
    {.column = "IdeAnZdroje", .captionId = kCapIdeAnZdrojeMob, .width = 120},
    {.column = "KodMobEmail", .captionId = kCapKodMobEmail, .width = 150},
    {.column = "KodMobSpoje", .captionId = kCapKodMobSpoje, .width = 100},
    {.column = "DatPozice", .captionId = kCapDatPosledniPozice, .align = kColumnCentre, .width = 130},
    {.column = "Prijmeni", .captionId = kCapPrijmeni, .width = 100},
    {.column = "Jmeno", .captionId = kCapJmeno, .width = 100},
    {.column = "IdeOsoby", .captionId = kCapIdeOsoby, .width = 80},
    {.column = "NazProstr", .captionId = kCapNazProstr, .width = 200},
    {.column = "Org.NazOrg", .captionId = kCapNazOrg, .width = 100},
    {.column = "NazOrgStrukt", .captionId = kCapNazOrgStrukt, .width = 100},
    {.column = "NazFunkce", .captionId = kCapNazFunkce, .width = 100},
    {.column = "AnZdrojeSkupPol.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "AnZdrojeSkupPol.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

// The width the list asks of the form: the order, the name, the identifier and the contacts.
constexpr int kShownWidth = 700;

} // namespace

CZdrojeMobilCtrlList::CZdrojeMobilCtrlList()
{
    SetRight(CZyrUser::kDispatcher, -1);
}

CZdrojeMobilCtrlList::CZdrojeMobilCtrlList(CZyrRecordset* pSet) : CEntityList(pSet)
{
    SetRight(CZyrUser::kDispatcher, -1);
}

bool CZdrojeMobilCtrlList::AcceptRecord(CRsAnZdrojeSkupPol& members)
{
    members.Initialize();
    CRsAnZdroje& resource = *members.m_pAnZdroje;
    resource.SetUsed();
    resource.Initialize();
    MobileUseOwnerLookups(resource);
    // The order is typed; members of the same order come by name.
    members.SetSort(QStringLiteral("PorZdrojeSkupPol, NazAnZdroje"));
    MobileAttachLastPosition(resource, QStringLiteral("AnZdroje_nAnZdroje_Mf"));
    return true;
}

void CZdrojeMobilCtrlList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}

QSize CZdrojeMobilCtrlList::sizeHint() const
{
    QSize natural = CEntityList::sizeHint();
    natural.setWidth(std::min(natural.width(), kShownWidth));
    return natural;
}
