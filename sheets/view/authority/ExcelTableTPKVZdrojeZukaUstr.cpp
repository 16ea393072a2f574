#include "sheets/view/authority/ExcelTableTPKVZdrojeZukaUstr.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/resources/RsAnZdroje.h"

const CExcelTableTPKVZdrojeZukaUstr::Columns& CExcelTableTPKVZdrojeZukaUstr::GetColumns() const
{
    static const Columns columns =
        Joined({LeadingColumns(), {Column::Field("AnZdroje.PoznAnZdroje", "Poznámka", 200)}});
    return columns;
}

void CExcelTableTPKVZdrojeZukaUstr::Store(CRsAnZdrojeProstr& set)
{
    StoreOwner(set);
    for (QString* quantity : {&set.m_strMnoStavPoz, &set.m_strMnoPoc})
        GetCellDecimal(*quantity, Cell("MnoStav"), set);
    set.m_strPoznAnZdroje = ValueOf(Cell("AnZdroje.PoznAnZdroje"));
}
