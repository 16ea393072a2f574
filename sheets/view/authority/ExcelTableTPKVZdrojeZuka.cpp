/*
 * Exchanges a short list of resources in which a row holds the owner, the place and one quantity.
 * LeadingColumns and StoreOwner hold the part that the list derived from this one shares, while
 * GetColumns and Store add the area and the note.
 */
#include "sheets/view/authority/ExcelTableTPKVZdrojeZuka.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/resources/RsAnZdroje.h"

CExcelTableTPKVZdrojeZuka::Columns CExcelTableTPKVZdrojeZuka::LeadingColumns()
{
    // The quantity has to stay the last column here: CExcelTableTPKVZdrojeZukaUstr replaces the
    // back of this list with its own quantity column.
    return {
        Column::Field("IdeAnZdroje", "Ident.zdr.", 65).Mandatory(),
        Column::Field("NazProstr", "Název prostředku", 300),
        Column::Field("Org.NazOrg", "Název organizace", 300),
        Column::UnitCode().Mandatory(false),
        Column::Computed("varNazOrgStruktTree", "Název org.jedn.", 250),
        Column::Field("NazSkladu", "Název skladu", 200),
        Column::Field("MnoStav", "Mno akt.", 80).Right(),
    };
}

const CExcelTableTPKVZdrojeZuka::Columns& CExcelTableTPKVZdrojeZuka::GetColumns() const
{
    static const Columns columns = Joined({
        LeadingColumns(),
        {
            Column::Field("AnZdroje.Plocha", "Skl.plocha[m2]", 95).Right(),
            Column::Field("AnZdroje.PoznAnZdroje", "Poznámka", 200),
        },
    });
    return columns;
}

std::unique_ptr<CRsAnZdrojeProstr> CExcelTableTPKVZdrojeZuka::CreateSet()
{
    auto set = NewResourceRecordset(true);
    // Resources are told apart by the identifier column, so two of them may bear the same name.
    set->SkipNazAnZdrojeUniqueKey();
    set->RemoveUnusedLookups();
    return set;
}

void CExcelTableTPKVZdrojeZuka::AddColumnsToFetch()
{
    FetchWithUnitName();
}

QString CExcelTableTPKVZdrojeZuka::GetExportOrderBy()
{
    // Rows are sorted by means first, then by organisation and unit, so the owners of the same
    // means stand together.
    return QStringLiteral("NazProstr, Org.NazOrg, NazOrgStrukt");
}

void CExcelTableTPKVZdrojeZuka::StoreOwner(CRsAnZdroje& set)
{
    SetTrimmedText(set.m_strIdeAnZdroje, Cell("IdeAnZdroje"), set);
    SetMeansByName(set, Cell("NazProstr"));
    SetOrganisation(set, Cell("Org.NazOrg"), false);
    SetUnit(set, Cell("Org.NazOrg"), Cell("WbsOrgStrukt"), Cell("varNazOrgStruktTree"), false);
    SetWarehouse(set, Cell("NazSkladu"));
}

void CExcelTableTPKVZdrojeZuka::Store(CRsAnZdrojeProstr& set)
{
    StoreOwner(set);
    // One cell gives the current, the accounting and the initial quantity, so the three are equal
    // after an import.
    for (QString* quantity : {&set.m_strMnoStav, &set.m_strMnoUct, &set.m_strMnoPoc})
        GetCellDecimal(*quantity, Cell("MnoStav"), set);
    // A workbook without the area column leaves no area.
    const CZyrMsExcelColumn* area = Cell("AnZdroje.Plocha");
    if (!area->IsFound())
        SetLongOrNull(set.m_nPlocha, kPseudoNullLong, set);
    GetCellLong(set.m_nPlocha, area, set);
    set.m_strPoznAnZdroje = ValueOf(Cell("AnZdroje.PoznAnZdroje"));
}
