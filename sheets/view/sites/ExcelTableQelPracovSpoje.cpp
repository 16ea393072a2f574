#include "sheets/view/sites/ExcelTableQelPracovSpoje.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/sites/RsPracov.h"

namespace {

enum EPracovSpojeColumn : size_t
{
    kPracovSpojeNazPracov,
    kPracovSpojeJeKrizovy = 6,
    kPracovSpojeJeMultiSms,
};

CRsPracov& WorkplaceOf(CRsSpoje& contacts)
{
    return static_cast<CRsPracov&>(*contacts.m_pPracov);
}

} // namespace

CExcelTableQelPracovSpoje::CExcelTableQelPracovSpoje(CExcelExchange* exchange, int tableNumber)
    : CExcelTableSpoje(exchange, tableNumber, "nPracov")
{
}

void CExcelTableQelPracovSpoje::DefineColumns()
{
    AddColumn(SheetColumn("NazPracov", "Název pracoviště", 300, true));
    AddContactColumns();
    AddColumn(SheetColumn("JeKrizovy", "Krizové?", 70));
    AddColumn(SheetColumn("JeMultiSms", "Dlouhá SMS ?", 90));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelPracovSpoje::CreateRecordset()
{
    std::unique_ptr<CRsSpoje> set = CreateContacts();
    CRsPracov& workplace = WorkplaceOf(*set);
    UseFoundOrMade(workplace);
    workplace.RemoveUnusedLookups();
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelPracovSpoje::GetExportOrderBy()
{
    return QStringLiteral("NazPracov, NazTypu, KodSpoje");
}

QString CExcelTableQelPracovSpoje::GetRecordCondition()
{
    return ContactCondition(FindPracovKeyText(At(kPracovSpojeNazPracov)));
}

void CExcelTableQelPracovSpoje::StoreRow()
{
    auto& set = static_cast<CRsSpoje&>(*m_pRecordset);
    GetCellText(WorkplaceOf(set).m_strNazPracov, At(kPracovSpojeNazPracov));
    StoreContact(set);
    SetFlagField(set.m_strJeKrizovy, At(kPracovSpojeJeKrizovy));
    SetFlagField(set.m_strJeMultiSms, At(kPracovSpojeJeMultiSms));
}
