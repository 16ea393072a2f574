#include "sheets/view/contacts/ExcelTableQelOsobySpoje.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"

namespace {

enum EOsobySpojeColumn : size_t
{
    kOsobySpojeNazOrg,
    kOsobySpojeIdeOsoby,
    kOsobySpojePrijmeni,
    kOsobySpojeJmeno,
    kOsobySpojeJeHlavni = 9,
    kOsobySpojeJeAdresyTrv,
    kOsobySpojeJeAdresyPrech,
    kOsobySpojeJeKrizovy,
    kOsobySpojeJeEvak,
    kOsobySpojeJeMultiSms,
};

CRsOsoby& PersonOf(CRsSpoje& contacts)
{
    return static_cast<CRsOsoby&>(*contacts.m_pOsoby);
}

} // namespace

CExcelTableQelOsobySpoje::CExcelTableQelOsobySpoje(CExcelExchange* exchange, int tableNumber)
    : CExcelTableSpoje(exchange, tableNumber, "nOsoby")
{
}

void CExcelTableQelOsobySpoje::DefineColumns()
{
    AddColumn(SheetColumn("NazOrg", "Název organizace", 300, true));
    AddColumn(SheetColumn("IdeOsoby", "Ident.os.", 60, true));
    AddColumn(SheetColumn("Prijmeni", "Příjmení", 120, true));
    AddColumn(SheetColumn("Jmeno", "Jméno", 100));
    AddContactColumns();
    AddColumn(SheetColumn("JeHlavni", "Hlavní?", 50));
    AddColumn(SheetColumn("JeAdresyTrv", "Na trvalou adresu  ?", 50));
    AddColumn(SheetColumn("JeAdresyPrech", "Na přechodnou adresu  ?", 50));
    AddColumn(SheetColumn("JeKrizovy", "Krizové?", 70));
    AddColumn(SheetColumn("JeEvak", "Evakuační?", 50));
    AddColumn(SheetColumn("JeMultiSms", "Dlouhá SMS ?", 90));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelOsobySpoje::CreateRecordset()
{
    std::unique_ptr<CRsSpoje> set = CreateContacts();
    CRsOsoby& person = PersonOf(*set);
    UseFoundOrMade(person);
    UseOrgByName(*person.m_pOrg);
    person.RemoveUnusedLookups();
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelOsobySpoje::GetExportOrderBy()
{
    return QStringLiteral("NazOrg, Prijmeni, Jmeno, IdeOsoby, NazTypu, KodSpoje");
}

QString CExcelTableQelOsobySpoje::GetRecordCondition()
{
    return ContactCondition(FindPersonKeyText(At(kOsobySpojeNazOrg), At(kOsobySpojeIdeOsoby)));
}

void CExcelTableQelOsobySpoje::StoreRow()
{
    auto& set = static_cast<CRsSpoje&>(*m_pRecordset);
    CRsOsoby& person = PersonOf(set);
    GetCellText(person.m_pOrg->m_strNazOrg, At(kOsobySpojeNazOrg));
    GetCellText(person.m_strIdeOsoby, At(kOsobySpojeIdeOsoby));
    GetCellText(person.m_strPrijmeni, At(kOsobySpojePrijmeni));
    GetCellText(person.m_strJmeno, At(kOsobySpojeJmeno));
    StoreContact(set);
    SetFlagField(set.m_strJeHlavni, At(kOsobySpojeJeHlavni));
    SetFlagField(set.m_strJeAdresyTrv, At(kOsobySpojeJeAdresyTrv));
    SetFlagField(set.m_strJeAdresyPrech, At(kOsobySpojeJeAdresyPrech));
    SetFlagField(set.m_strJeKrizovy, At(kOsobySpojeJeKrizovy));
    SetFlagField(set.m_strJeEvak, At(kOsobySpojeJeEvak));
    SetFlagField(set.m_strJeMultiSms, At(kOsobySpojeJeMultiSms));
}
