#include "sheets/view/contacts/ExcelTableQelOrgSpoje.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsSpoje.h"

namespace {

enum EOrgSpojeColumn : size_t
{
    kOrgSpojeNazOrg,
    kOrgSpojeJeHlavni = 6,
    kOrgSpojeJeKrizovy,
    kOrgSpojeJeMultiSms,
};

} // namespace

CExcelTableQelOrgSpoje::CExcelTableQelOrgSpoje(CExcelExchange* exchange, int tableNumber)
    : CExcelTableSpoje(exchange, tableNumber, "nOrg")
{
}

void CExcelTableQelOrgSpoje::DefineColumns()
{
    AddColumn(SheetColumn("NazOrg", "Název organizace", 300, true));
    AddContactColumns();
    AddColumn(SheetColumn("JeHlavni", "Hlavní?", 50));
    AddColumn(SheetColumn("JeKrizovy", "Krizové?", 70));
    AddColumn(SheetColumn("JeMultiSms", "Dlouhá SMS ?", 90));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelOrgSpoje::CreateRecordset()
{
    std::unique_ptr<CRsSpoje> set = CreateContacts();
    UseOrgByName(*set->m_pOrg);
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelOrgSpoje::GetExportOrderBy()
{
    return QStringLiteral("NazOrg, NazTypu, KodSpoje");
}

QString CExcelTableQelOrgSpoje::GetRecordCondition()
{
    return ContactCondition(FindOrgKeyText(At(kOrgSpojeNazOrg)));
}

void CExcelTableQelOrgSpoje::StoreRow()
{
    auto& set = static_cast<CRsSpoje&>(*m_pRecordset);
    GetCellText(set.m_pOrg->m_strNazOrg, At(kOrgSpojeNazOrg));
    StoreContact(set);
    SetFlagField(set.m_strJeHlavni, At(kOrgSpojeJeHlavni));
    SetFlagField(set.m_strJeKrizovy, At(kOrgSpojeJeKrizovy));
    SetFlagField(set.m_strJeMultiSms, At(kOrgSpojeJeMultiSms));
}
