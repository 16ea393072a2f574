#include "sheets/view/contacts/ExcelTableQelOsobyHlavni.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"

const CExcelTableQelOsobyHlavni::Columns& CExcelTableQelOsobyHlavni::GetColumns() const
{
    static const Columns columns{
        Column::Field("NazOrg", "Název organizace", 300).Mandatory().Text({&CRsOsoby::m_pOrg, &CRsOrg::m_strNazOrg}),
        Column::Field("IdeOsoby", "Ident.os.", 60).Mandatory().Renamed(&CRsOsoby::m_strIdeOsoby),
        Column::ImportOnly("IdeOsobyNew", "Nový ident.osoby", 60),
        Column::Field("Prijmeni", "Příjmení", 120).Mandatory().Text(&CRsOsoby::m_strPrijmeni),
        Column::Field("Jmeno", "Jméno", 100).Text(&CRsOsoby::m_strJmeno),
        Column::Field("TitulPred", "Titul před", 50).Text(&CRsOsoby::m_strTitulPred),
        Column::Field("TitulZa", "Titul za", 50).Text(&CRsOsoby::m_strTitulZa),
        Column::Field("Adresy.Ulice", "Ulice trvalé adresy", 200)
            .Text({&CRsOsoby::m_pAdresyTrv, &CRsAdresy::m_strUlice}),
        Column::Field("Adresy.Misto", "Obec trvalé adresy", 200)
            .Text({&CRsOsoby::m_pAdresyTrv, &CRsAdresy::m_strMisto}),
        Column::Field("Adresy.PSC", "PSČ trvalé adresy", 50).Text({&CRsOsoby::m_pAdresyTrv, &CRsAdresy::m_strPSC}),
        Column::Field("AdresyPrech.Ulice", "Ulice přechodné adresy", 200)
            .Text({&CRsOsoby::m_pAdresyPrech, &CRsAdresy::m_strUlice}),
        Column::Field("AdresyPrech.Misto", "Obec přechodné adresy", 200)
            .Text({&CRsOsoby::m_pAdresyPrech, &CRsAdresy::m_strMisto}),
        Column::Field("AdresyPrech.PSC", "PSČ přechodné adresy", 50)
            .Text({&CRsOsoby::m_pAdresyPrech, &CRsAdresy::m_strPSC}),
        Column::Field("OrgKontakt", "Poř.kont.", 60).Text(&CRsOsoby::m_strOrgKontakt),
        Column::Field("JeStatutar", "Statut.orgán?", 90).Flag(&CRsOsoby::m_strJeStatutar),
        Column::Field("PoznOsoby", "Poznámka k osobě", 200).Text(&CRsOsoby::m_strPoznOsoby),
    };
    return columns;
}

std::unique_ptr<CRsOsoby> CExcelTableQelOsobyHlavni::CreateSet()
{
    auto set = NewSet();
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

void CExcelTableQelOsobyHlavni::ReadRow(int row)
{
    CExcelSheetOf::ReadRow(row);
    m_bRowOrgAlone = false;
}

void CExcelTableQelOsobyHlavni::Store(CRsOsoby& set)
{
    ReadCells(set);
    // A found person is of the row's organisation, which the lookup holds: where no other one has
    // the name, its GUID finds nothing that the name does not, and the memo answers the name.
    set.m_pOrg->FindByNameAlone(set.IsEditing() && m_bRowOrgAlone);
}

std::vector<CZyrRecordset*> CExcelTableQelOsobyHlavni::GetMemoLookups()
{
    return {Set().m_pOrg};
}

long CExcelTableQelOsobyHlavni::FindRowOrg()
{
    CRsOrg& orgs = *Set().m_pOrg;
    if (CZyrTableMemo* memo = LookupMemo(orgs)) {
        if (const std::optional<long> key = memo->OnlyKeyOf(
                MakeNodeCondition(orgs), orgs.GetSourceName() + QStringLiteral(".NazOrg"), ValueOf(Cell("NazOrg")))) {
            m_bRowOrgAlone = ZyrIsSetKey(*key);
            return *key;
        }
    }
    return FindOrgKeyText(Cell("NazOrg")).toLong();
}

std::optional<CExcelTableQelOsobyHlavni::SRowMatch> CExcelTableQelOsobyHlavni::GetRowMatch()
{
    // The row's organisation is looked up once for the row's conditions.
    return RowMatch([this] {
        SRowMatch match = NodeTextMatch("IdeOsoby", Cell("IdeOsoby"));
        match.parent =
            CZyrParentKey{.column = m_pRecordset->GetSourceName() + QStringLiteral(".nOrg"), .key = FindRowOrg()};
        return match;
    });
}
