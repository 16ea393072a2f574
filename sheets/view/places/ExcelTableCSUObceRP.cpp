#include "sheets/view/places/ExcelTableCSUObceRP.h"

#include "codelists/RsCzNuts.h"
#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "framework/office/ZyrMsExcelColumn.h"

namespace {

// A territorial unit of the node is found by its code and takes the sheet's name.
void UseNutsUnit(CRsCzNuts& unit)
{
    unit.SetUsed();
    unit.Initialize();
    unit.SetLookupPolicy(EZyrLookupPolicy::FindOrInsertAndUpdate);
}

} // namespace

const CExcelTableCSUObceRP::Columns& CExcelTableCSUObceRP::GetColumns() const
{
    static const Columns columns{
        Column::Field("IdeOrp", "Kód obce s r.p.", 85).Text(&CRsOrp::m_strIdeOrp),
        Column::Field("NazOrp", "Název obce s r.p.", 200).Mandatory().Text(&CRsOrp::m_strNazOrp),
        // The units are unlinked before they are read: their own rules read them.
        Column::Field("Nuts4.KodCzNuts", "NUTS okresu", 80),
        Column::Field("Nuts4.NazCzNuts", "Název okresu", 140),
        Column::Field("Nuts3.KodCzNuts", "NUTS kraje", 80),
        Column::Field("Nuts3.NazCzNuts", "Název kraje", 140),
    };
    return columns;
}

std::unique_ptr<CRsOrp> CExcelTableCSUObceRP::CreateSet()
{
    auto set = NewSet();
    UseNutsUnit(*set->m_pCzNuts4);
    UseNutsUnit(*set->m_pCzNuts3);
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableCSUObceRP::GetExportOrderBy()
{
    return QStringLiteral("IdeOrp, NazOrp");
}

std::optional<CExcelTableCSUObceRP::SRowMatch> CExcelTableCSUObceRP::GetRowMatch()
{
    // A row writes its municipality alone: its territorial units are another table.
    return NodeTextMatch("NazOrp", Cell("NazOrp"));
}

void CExcelTableCSUObceRP::Store(CRsOrp& set)
{
    ReadCells(set);
    StoreUnit(*set.m_pCzNuts4, Cell("Nuts4.KodCzNuts"), Cell("Nuts4.NazCzNuts"));
    StoreUnit(*set.m_pCzNuts3, Cell("Nuts3.KodCzNuts"), Cell("Nuts3.NazCzNuts"));
}

void CExcelTableCSUObceRP::StoreUnit(CRsCzNuts& unit, const CZyrMsExcelColumn* code, const CZyrMsExcelColumn* name)
{
    // An updating lookup would otherwise recode the unit it links, which other rows share.
    if (IsPresent(code)) {
        unit.UnlinkLookup(true);
        unit.AddNew();
    }
    GetCellText(unit.m_strKodCzNuts, code);
    GetCellText(unit.m_strNazCzNuts, name);
}
