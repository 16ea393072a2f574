/*
 * Exchanges causes by one column that is both the key and the stored value; without a Store
 * override here, the base class writes the import rows.
 */
#include "sheets/view/risk/ExcelTableQelPriciny.h"

const CExcelTableQelPriciny::Columns& CExcelTableQelPriciny::GetColumns() const
{
    static const Columns columns{
        Column::Field("NazPriciny", "Název příčiny", 300).Mandatory().Renamed(&CRsPriciny::m_strNazPriciny),
        Column::ImportOnly("NazPricinyNew", "Nový název příčiny", 100),
    };
    return columns;
}

std::unique_ptr<CRsPriciny> CExcelTableQelPriciny::CreateSet()
{
    // No column reads a related record, so no lookups are joined.
    return NewSetWithoutLookups();
}

QString CExcelTableQelPriciny::GetExportOrderBy()
{
    return QStringLiteral("NazPriciny");
}

std::optional<CExcelTableQelPriciny::SRowMatch> CExcelTableQelPriciny::GetRowMatch()
{
    // A row writes its cause alone.
    return NodeTextMatch("NazPriciny", Cell("NazPriciny"));
}
