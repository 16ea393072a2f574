/*
 * Exchanges yearly frequencies with a sheet, matching rows by name and exporting them in order of
 * the frequency itself. Each column that binds a member binds one of the recordset's own, so no
 * other table has to be joined.
 */
#include "sheets/view/risk/ExcelTableQelMnoRok.h"

const CExcelTableQelMnoRok::Columns& CExcelTableQelMnoRok::GetColumns() const
{
    static const Columns columns{
        Column::Field("NazMnoRok", "Název roční četnosti", 300).Mandatory().Renamed(&CRsMnoRok::m_strNazMnoRok),
        Column::ImportOnly("NazMnoRokNew", "Nový název roční četnosti", 100),
        Column::Field("MnoRok.MnoRok", "Roční četnost", 100).Mandatory().Right().Decimal(&CRsMnoRok::m_strMnoRok),
    };
    return columns;
}

std::unique_ptr<CRsMnoRok> CExcelTableQelMnoRok::CreateSet()
{
    // A column that named a field of another table would need its lookup marked used here, as the
    // sheets with a group do.
    return NewSetWithoutLookups();
}

QString CExcelTableQelMnoRok::GetExportOrderBy()
{
    return QStringLiteral("MnoRok");
}

std::optional<CExcelTableQelMnoRok::SRowMatch> CExcelTableQelMnoRok::GetRowMatch()
{
    // A row writes its frequency alone.
    return NodeTextMatch("NazMnoRok", Cell("NazMnoRok"));
}
