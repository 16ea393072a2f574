/*
 * Variant of the short list that keeps the owner part and replaces the quantity, so that the sheet
 * shows and stores the requested state.
 */
#include "sheets/view/authority/ExcelTableTPKVZdrojeZukaUstr.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/resources/RsAnZdroje.h"

const CExcelTableTPKVZdrojeZukaUstr::Columns& CExcelTableTPKVZdrojeZukaUstr::GetColumns() const
{
    // The headquarters' quantity is the requested one: the sheet shows what it stores.
    static const Columns columns = [] {
        Columns leading = LeadingColumns();
        // Relies on the quantity being the last leading column. The list is a copy, so the
        // department's own columns stay as they are.
        leading.back() = Column::Field("MnoStavPoz", "Mno akt.", 80).Right();
        return Joined({leading, {Column::Field("AnZdroje.PoznAnZdroje", "Poznámka", 200)}});
    }();
    return columns;
}

void CExcelTableTPKVZdrojeZukaUstr::Store(CRsAnZdrojeProstr& set)
{
    StoreOwner(set);
    for (QString* quantity : {&set.m_strMnoStavPoz, &set.m_strMnoPoc})
        GetCellDecimal(*quantity, Cell("MnoStavPoz"), set);
    set.m_strPoznAnZdroje = ValueOf(Cell("AnZdroje.PoznAnZdroje"));
}
