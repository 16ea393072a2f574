#include "sheets/view/contacts/ExcelTableQelOsobySpoje.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/RsOsoby.h"

CExcelTableQelOsobySpoje::CExcelTableQelOsobySpoje(CExcelExchange* exchange, int tableNumber)
    : CExcelSheetOf(exchange, tableNumber, "nOsoby")
{
}

const CExcelTableQelOsobySpoje::Columns& CExcelTableQelOsobySpoje::GetColumns() const
{
    // The person's columns are read by the rules: the contacts' person is the sheet's own lookup.
    static const Columns columns = WithContactColumns(
        {
            Column::Field("NazOrg", "Název organizace", 300).Mandatory(),
            Column::Field("IdeOsoby", "Ident.os.", 60).Mandatory(),
            Column::Field("Prijmeni", "Příjmení", 120).Mandatory(),
            Column::Field("Jmeno", "Jméno", 100),
        },
        {
            Column::Field("JeHlavni", "Hlavní?", 50).Flag(&CRsSpoje::m_strJeHlavni),
            Column::Field("JeAdresyTrv", "Na trvalou adresu  ?", 50).Flag(&CRsSpoje::m_strJeAdresyTrv),
            Column::Field("JeAdresyPrech", "Na přechodnou adresu  ?", 50).Flag(&CRsSpoje::m_strJeAdresyPrech),
            Column::Field("JeKrizovy", "Krizové?", 70).Flag(&CRsSpoje::m_strJeKrizovy),
            Column::Field("JeEvak", "Evakuační?", 50).Flag(&CRsSpoje::m_strJeEvak),
            Column::Field("JeMultiSms", "Dlouhá SMS ?", 90).Flag(&CRsSpoje::m_strJeMultiSms),
        });
    return columns;
}

std::unique_ptr<CRsSpoje> CExcelTableQelOsobySpoje::CreateSet()
{
    auto set = NewSet();
    ShowContactKind(*set);
    m_pPerson = set->LookupAs<CRsOsoby>(*set->m_pOsoby);
    UseFoundOrMade(*m_pPerson);
    UseOrgByName(*m_pPerson->m_pOrg);
    m_pPerson->RemoveUnusedLookups();
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelOsobySpoje::GetExportOrderBy()
{
    return QStringLiteral("NazOrg, Prijmeni, Jmeno, IdeOsoby, NazTypu, KodSpoje");
}

long CExcelTableQelOsobySpoje::FindOwnerKey()
{
    return FindPersonKeyText(Cell("NazOrg"), Cell("IdeOsoby")).toLong();
}

void CExcelTableQelOsobySpoje::Store(CRsSpoje& set)
{
    CRsOsoby& person = *m_pPerson;
    GetCellText(person.m_pOrg->m_strNazOrg, Cell("NazOrg"));
    GetCellText(person.m_strIdeOsoby, Cell("IdeOsoby"));
    GetCellText(person.m_strPrijmeni, Cell("Prijmeni"));
    GetCellText(person.m_strJmeno, Cell("Jmeno"));
    ReadCells(set);
    StoreContactKind(set);
}
