/*
 * Exchanges abbreviations and their meanings. The abbreviation is the key in GetRowMatch and
 * IdeZkrNew replaces it: a row with HZS and HZS ČR finds the first and stores the second, together
 * with the meaning.
 */
#include "sheets/view/risk/ExcelTableQelZkr.h"

const CExcelTableQelZkr::Columns& CExcelTableQelZkr::GetColumns() const
{
    static const Columns columns{
        Column::Field("IdeZkr", "Zkratka", 100).Mandatory().Renamed(&CRsZkr::m_strIdeZkr),
        Column::ImportOnly("IdeZkrNew", "Nová zkratka", 100),
        Column::Field("NazZkr", "Význam zkratky", 550).Mandatory().Text(&CRsZkr::m_strNazZkr),
    };
    return columns;
}

std::unique_ptr<CRsZkr> CExcelTableQelZkr::CreateSet()
{
    return NewSetWithoutLookups();
}

QString CExcelTableQelZkr::GetExportOrderBy()
{
    return QStringLiteral("IdeZkr");
}

std::optional<CExcelTableQelZkr::SRowMatch> CExcelTableQelZkr::GetRowMatch()
{
    // A row writes its abbreviation alone.
    return NodeTextMatch("IdeZkr", Cell("IdeZkr"));
}
