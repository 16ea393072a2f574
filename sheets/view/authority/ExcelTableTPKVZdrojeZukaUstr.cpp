#include "sheets/view/authority/ExcelTableTPKVZdrojeZukaUstr.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/resources/RsAnZdroje.h"

namespace {

constexpr size_t kUstrPozn = 7;

} // namespace

void CExcelTableTPKVZdrojeZukaUstr::DefineColumns()
{
    AddLeadingColumns();
    AddColumn(SheetColumn("AnZdroje.PoznAnZdroje", "Poznámka", 200));
}

void CExcelTableTPKVZdrojeZukaUstr::StoreRow()
{
    auto& set = static_cast<CRsAnZdroje&>(*m_pRecordset);
    StoreOwner(set);
    for (QString* quantity : {&set.m_strMnoStavPoz, &set.m_strMnoPoc})
        GetCellDecimal(*quantity, At(kZukaMnoStav), set);
    set.m_strPoznAnZdroje = CellText(At(kUstrPozn));
}
