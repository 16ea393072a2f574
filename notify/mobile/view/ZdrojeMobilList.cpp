#include "notify/mobile/view/ZdrojeMobilList.h"

#include "framework/data/ZyrUser.h"
#include "notify/mobile/view/MobileCaptionIds.h"
#include "notify/mobile/view/MobileColumns.h"
#include "notify/mobile/view/MobileLookups.h"
#include "notify/view/NotifyTemplateIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsAnZdrojeStru.h"

namespace {

constexpr SMobileColumn kOverviewColumns[] = {
    {{.column = "NazAnZdroje", .captionId = kCapNazAnZdrojeMob, .width = 200}},
    {{.column = "IdeAnZdroje", .captionId = kCapIdeAnZdrojeMob, .width = 120}},
    {{.column = "JeVzdAkt", .captionId = kCapJeVzdAkt, .align = kColumnCentre, .width = 90}, true},
    {{.column = "JeEmail", .captionId = kCapJeEmailUkoly, .align = kColumnCentre, .width = 90}, true},
    {{.column = "KodMobEmail", .captionId = kCapKodMobEmail, .width = 150}},
    {{.column = "JeEmailVyr", .captionId = kCapJeEmailVyr, .align = kColumnCentre, .width = 90}, true},
    {{.column = "KodMobEmailVyr", .captionId = kCapKodMobEmailVyr, .width = 150}, true},
    {{.column = "JeMobil", .captionId = kCapJeMobilUkoly, .align = kColumnCentre, .width = 90}, true},
    {{.column = "KodMobSpoje", .captionId = kCapKodMobSpoje, .width = 110}},
    {{.column = "JeMobilVyr", .captionId = kCapJeMobilVyr, .align = kColumnCentre, .width = 90}, true},
    {{.column = "varOsobyFullPrijmeni", .captionId = kCapOsobyFullPrijmeni, .width = 150, .computed = true}},
    {{.column = "IdeOsoby", .captionId = kCapIdeOsoby, .width = 80}},
    {{.column = "Org.NazOrg", .captionId = kCapNazOrg, .width = 120}},
    {{.column = "NazOrgStrukt", .captionId = kCapNazOrgStrukt, .width = 100}},
    {{.column = "NazFunkce", .captionId = kCapNazFunkce, .width = 100}},
    {{.column = "DatPozice", .captionId = kCapDatPosledniPozice, .width = 140}},
    {{.column = "NazProstr", .captionId = kCapNazProstr, .width = 200}},
    {{.column = "AnZdroje.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120}},
    {{.column = "AnZdroje.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120}},
};

// Up to the mobile resource's own person, whose name parts come between them and the rest.
constexpr SMobileColumn kSubordinateColumns[] = {
    {{.column = "AnZdroje.NazAnZdroje", .captionId = kCapNazAnZdrojeMob, .width = 200}},
    {{.column = "AnZdroje.IdeAnZdroje", .captionId = kCapIdeAnZdrojeMob, .width = 120}},
    {{.column = "varOsobyFullPrijmeni", .captionId = kCapOsobyFullPrijmeni, .width = 150, .computed = true}},
    {{.column = "Osoby.IdeOsoby", .captionId = kCapIdeOsoby, .width = 80}},
    {{.column = "AnZdrojeNiz.NazAnZdroje", .captionId = kCapNazAnZdrojeNiz, .width = 200}},
    {{.column = "AnZdrojeNiz.IdeAnZdroje", .captionId = kCapIdeAnZdrojeNiz, .width = 120}},
    {{.column = "OsobyPodriz.Prijmeni", .captionId = kCapPrijmeniPodriz, .width = 100}},
    {{.column = "OsobyPodriz.Jmeno", .captionId = kCapJmenoPodriz, .width = 100}},
    {{.column = "OsobyPodriz.IdeOsoby", .captionId = kCapIdeOsobyPodriz, .width = 80}},
    {{.column = "AnZdroje.JeVzdAkt", .captionId = kCapJeVzdAkt, .align = kColumnCentre, .width = 90}, true},
    {{.column = "AnZdroje.JeEmail", .captionId = kCapJeEmailUkoly, .align = kColumnCentre, .width = 90}, true},
    {{.column = "AnZdroje.KodMobEmail", .captionId = kCapKodMobEmail, .width = 150}},
    {{.column = "AnZdroje.JeEmailVyr", .captionId = kCapJeEmailVyr, .align = kColumnCentre, .width = 90}, true},
    {{.column = "AnZdroje.KodMobEmailVyr", .captionId = kCapKodMobEmailVyr, .width = 150}, true},
    {{.column = "AnZdroje.JeMobil", .captionId = kCapJeMobilUkoly, .align = kColumnCentre, .width = 90}, true},
    {{.column = "AnZdroje.KodMobSpoje", .captionId = kCapKodMobSpoje, .width = 110}},
    {{.column = "AnZdroje.JeMobilVyr", .captionId = kCapJeMobilVyr, .align = kColumnCentre, .width = 90}, true},
};

constexpr SMobileColumn kSubordinateTail[] = {
    {{.column = "Org.NazOrg", .captionId = kCapNazOrg, .width = 120}},
    {{.column = "NazOrgStrukt", .captionId = kCapNazOrgStrukt, .width = 100}},
    {{.column = "NazFunkce", .captionId = kCapNazFunkce, .width = 100}},
    {{.column = "DatPozice", .captionId = kCapDatPosledniPozice, .width = 140}},
    {{.column = "NazProstr", .captionId = kCapNazProstr, .width = 200}},
    {{.column = "AnZdrojeStru.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120}},
    {{.column = "AnZdrojeStru.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120}},
};

constexpr const char* kPersonNameParts[] = {"Osoby.Prijmeni", "Osoby.Jmeno", "Osoby.TitulPred", "Osoby.TitulZa"};

// The resource with its owners and the composed full name of its person.
void PrepareMobileResources(CRsAnZdroje& resources)
{
    resources.Initialize();
    MobileUseOwnerLookups(resources);
    resources.UseOsobyFullPrijmeni();
}

} // namespace

CZdrojeMobilList::CZdrojeMobilList()
{
    SetNewTemplateId(kTplZdrojeMobilFormAdd);
    SetDetailTemplateId(kTplZdrojeMobilForm);
    SetReportTemplateId(kRptZdrojeMobilReport);
    SetRight(CZyrUser::kDispatcher, -1);
}

bool CZdrojeMobilList::AcceptRecord(CRsAnZdrojeMobily& resources)
{
    PrepareMobileResources(resources);
    resources.SetSort(QStringLiteral("NazAnZdroje"));
    MobileAttachLastPosition(resources, QStringLiteral("AnZdroje_nAnZdroje_Mf"));
    return true;
}

void CZdrojeMobilList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(MobileColumnsOfEdition(kOverviewColumns));
    // Fetched for the full name, never shown.
    for (const char* column : kPersonNameParts)
        AddKeyColumn(QString::fromLatin1(column));
}

CZdrojeMobilPodrizList::CZdrojeMobilPodrizList()
{
    SetNewTemplateId(kTplZdrojeMobilFormAdd);
    SetDetailTemplateId(kTplZdrojeMobilForm);
    SetReportTemplateId(kRptZdrojeMobilPodrizReport);
    SetRight(CZyrUser::kDispatcher, -1);
}

bool CZdrojeMobilPodrizList::AcceptRecord(CRsAnZdrojeMobily& resources)
{
    PrepareMobileResources(resources);
    resources.SetSort(QStringLiteral("AnZdroje.NazAnZdroje"));
    // One row per structure row; the force's person under a name of its own, apart from the device's person.
    auto* links = resources.AddDetailEx(QStringLiteral("nAnZdroje"), QStringLiteral("nAnZdrojeVys"),
                                        QStringLiteral("AnZdroje_nAnZdrojeVys_Mf"),
                                        std::make_unique<CRsAnZdrojeStru>(resources.GetDatabase()));
    links->Initialize();
    CRsAnZdroje& force = *links->m_pAnZdrojeNiz;
    force.SetUsed();
    force.Initialize();
    CRsOsoby& person = *force.m_pOsoby;
    person.SetUsed();
    person.Initialize();
    person.SetSourceName(QStringLiteral("OsobyPodriz"));
    MobileAttachLastPosition(resources, QStringLiteral("AnZdroje_nAnZdroje_Mf"));
    return true;
}

void CZdrojeMobilPodrizList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(MobileColumnsOfEdition(kSubordinateColumns));
    for (const char* column : kPersonNameParts)
        AddKeyColumn(QString::fromLatin1(column));
    AddColumns(MobileColumnsOfEdition(kSubordinateTail));
}
