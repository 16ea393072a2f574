#include "sheets/view/contacts/ExcelTableQelOsobyHlavni.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/RsOsoby.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum EOsobyColumn : size_t
{
    kOsobyNazOrg,
    kOsobyIdeOsoby,
    kOsobyIdeOsobyNew,
    kOsobyPrijmeni,
    kOsobyJmeno,
    kOsobyTitulPred,
    kOsobyTitulZa,
    kOsobyTrvUlice,
    kOsobyTrvMisto,
    kOsobyTrvPsc,
    kOsobyPrechUlice,
    kOsobyPrechMisto,
    kOsobyPrechPsc,
    kOsobyOrgKontakt,
    kOsobyJeStatutar,
    kOsobyPoznOsoby,
};

} // namespace

void CExcelTableQelOsobyHlavni::DefineColumns()
{
    AddColumn(SheetColumn("NazOrg", "Název organizace", 300, true));
    AddColumn(SheetColumn("IdeOsoby", "Ident.os.", 60, true));
    AddColumn(RenameColumn("IdeOsobyNew", "Nový ident.osoby", 60));
    AddColumn(SheetColumn("Prijmeni", "Příjmení", 120, true));
    AddColumn(SheetColumn("Jmeno", "Jméno", 100));
    AddColumn(SheetColumn("TitulPred", "Titul před", 50));
    AddColumn(SheetColumn("TitulZa", "Titul za", 50));
    AddColumn(SheetColumn("Adresy.Ulice", "Ulice trvalé adresy", 200));
    AddColumn(SheetColumn("Adresy.Misto", "Obec trvalé adresy", 200));
    AddColumn(SheetColumn("Adresy.PSC", "PSČ trvalé adresy", 50));
    AddColumn(SheetColumn("AdresyPrech.Ulice", "Ulice přechodné adresy", 200));
    AddColumn(SheetColumn("AdresyPrech.Misto", "Obec přechodné adresy", 200));
    AddColumn(SheetColumn("AdresyPrech.PSC", "PSČ přechodné adresy", 50));
    AddColumn(SheetColumn("OrgKontakt", "Poř.kont.", 60));
    AddColumn(SheetColumn("JeStatutar", "Statut.orgán?", 90));
    AddColumn(SheetColumn("PoznOsoby", "Poznámka k osobě", 200));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelOsobyHlavni::CreateRecordset()
{
    auto set = std::make_unique<CRsOsoby>(GetExchange()->GetDatabase());
    set->Initialize();
    UseOrgByName(*set->m_pOrg);
    set->m_pAdresyTrv->SetUsed();
    set->m_pAdresyTrv->Initialize();
    set->m_pAdresyTrv->SetSourceName(QStringLiteral("Adresy"));
    set->m_pAdresyPrech->SetUsed();
    set->m_pAdresyPrech->Initialize();
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelOsobyHlavni::GetExportOrderBy()
{
    return QStringLiteral("NazOrg, Prijmeni, Jmeno, IdeOsoby");
}

QString CExcelTableQelOsobyHlavni::GetRecordCondition()
{
    const QString source = m_pRecordset->GetSourceName();
    return NodeCondition() + QStringLiteral(" AND ") + source + QStringLiteral(".nOrg = ") +
           FindOrgKeyText(At(kOsobyNazOrg)) + QStringLiteral(" AND ") +
           SqlTextEquals(source + QStringLiteral(".IdeOsoby"), At(kOsobyIdeOsoby)->GetValue());
}

void CExcelTableQelOsobyHlavni::StoreRow()
{
    auto& set = static_cast<CRsOsoby&>(*m_pRecordset);
    GetCellText(set.m_pOrg->m_strNazOrg, At(kOsobyNazOrg));
    SetFieldRenamed(set.m_strIdeOsoby, At(kOsobyIdeOsoby), At(kOsobyIdeOsobyNew));
    GetCellText(set.m_strPrijmeni, At(kOsobyPrijmeni));
    GetCellText(set.m_strJmeno, At(kOsobyJmeno));
    GetCellText(set.m_strTitulPred, At(kOsobyTitulPred));
    GetCellText(set.m_strTitulZa, At(kOsobyTitulZa));
    GetCellText(set.m_pAdresyTrv->m_strUlice, At(kOsobyTrvUlice));
    GetCellText(set.m_pAdresyTrv->m_strMisto, At(kOsobyTrvMisto));
    GetCellText(set.m_pAdresyTrv->m_strPSC, At(kOsobyTrvPsc));
    GetCellText(set.m_pAdresyPrech->m_strUlice, At(kOsobyPrechUlice));
    GetCellText(set.m_pAdresyPrech->m_strMisto, At(kOsobyPrechMisto));
    GetCellText(set.m_pAdresyPrech->m_strPSC, At(kOsobyPrechPsc));
    GetCellText(set.m_strOrgKontakt, At(kOsobyOrgKontakt));
    SetFlagField(set.m_strJeStatutar, At(kOsobyJeStatutar));
    GetCellText(set.m_strPoznOsoby, At(kOsobyPoznOsoby));
}
