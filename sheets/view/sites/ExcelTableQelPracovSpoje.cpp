/*
 * Adapts the shared contacts sheet to contacts owned by a workplace. CreateSet attaches the
 * workplace lookup and keeps it in m_pWorkplace, which Store then fills from the row, so CreateSet
 * must have run before Store.
 */
#include "sheets/view/sites/ExcelTableQelPracovSpoje.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/sites/RsPracov.h"

CExcelTableQelPracovSpoje::CExcelTableQelPracovSpoje(CExcelExchange* exchange, int tableNumber)
    : CExcelSheetOf(exchange, tableNumber, "nPracov")
{
}

const CExcelTableQelPracovSpoje::Columns& CExcelTableQelPracovSpoje::GetColumns() const
{
    // The first list goes before the shared contact columns and the second after them, so the
    // workplace name leads and the two flags close the sheet.
    static const Columns columns = WithContactColumns(
        {
            // Read by the rules: the contacts' workplace is the sheet's own lookup.
            Column::Field("NazPracov", "Název pracoviště", 300).Mandatory(),
        },
        {
            Column::Field("JeKrizovy", "Krizové?", 70).Flag(&CRsSpoje::m_strJeKrizovy),
            Column::Field("JeMultiSms", "Dlouhá SMS ?", 90).Flag(&CRsSpoje::m_strJeMultiSms),
        });
    return columns;
}

std::unique_ptr<CRsSpoje> CExcelTableQelPracovSpoje::CreateSet()
{
    auto set = NewSet();
    ShowContactKind(*set);
    m_pWorkplace = set->LookupAs<CRsPracov>(*set->m_pPracov);
    UseFoundOrMade(*m_pWorkplace);
    m_pWorkplace->RemoveUnusedLookups();
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelPracovSpoje::GetExportOrderBy()
{
    return QStringLiteral("NazPracov, NazTypu, KodSpoje");
}

long CExcelTableQelPracovSpoje::FindOwnerKey()
{
    // Text that is no number, empty text included, converts to 0.
    return FindPracovKeyText(Cell("NazPracov")).toLong();
}

void CExcelTableQelPracovSpoje::Store(CRsSpoje& set)
{
    GetCellText(m_pWorkplace->m_strNazPracov, Cell("NazPracov"));
    ReadCells(set);
    StoreContactKind(set);
}
