#include "sheets/view/contacts/ExcelTableQelOrgSpoje.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/organisations/RsOrg.h"

CExcelTableQelOrgSpoje::CExcelTableQelOrgSpoje(CExcelExchange* exchange, int tableNumber)
    : CExcelSheetOf(exchange, tableNumber, "nOrg")
{
}

const CExcelTableQelOrgSpoje::Columns& CExcelTableQelOrgSpoje::GetColumns() const
{
    static const Columns columns = WithContactColumns(
        {
            Column::Field("NazOrg", "Název organizace", 300)
                .Mandatory()
                .Text({&CRsSpoje::m_pOrg, &CRsOrg::m_strNazOrg}),
        },
        {
            Column::Field("JeHlavni", "Hlavní?", 50).Flag(&CRsSpoje::m_strJeHlavni),
            Column::Field("JeKrizovy", "Krizové?", 70).Flag(&CRsSpoje::m_strJeKrizovy),
            Column::Field("JeMultiSms", "Dlouhá SMS ?", 90).Flag(&CRsSpoje::m_strJeMultiSms),
        });
    return columns;
}

std::unique_ptr<CRsSpoje> CExcelTableQelOrgSpoje::CreateSet()
{
    auto set = NewSet();
    ShowContactKind(*set);
    UseOrgByName(*set->m_pOrg);
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelOrgSpoje::GetExportOrderBy()
{
    return QStringLiteral("NazOrg, NazTypu, KodSpoje");
}

long CExcelTableQelOrgSpoje::FindOwnerKey()
{
    return FindOrgKeyText(Cell("NazOrg")).toLong();
}

void CExcelTableQelOrgSpoje::Store(CRsSpoje& set)
{
    ReadCells(set);
    StoreContactKind(set);
}
