/*
 * Maps the two mandatory columns straight to a line record, found in the node by its identifier;
 * with no linked table to prepare, neither CreateSet nor Store is overridden.
 */
#include "sheets/view/places/ExcelTableZelTrate.h"

const CExcelTableZelTrate::Columns& CExcelTableZelTrate::GetColumns() const
{
    static const Columns columns{
        Column::Computed("IdeTrate", "IDE_TRATE", 100).Mandatory().Text(&CRsInfraTrate::m_strIdeTrate),
        Column::Computed("NazTrate", "NAZ_TRATE", 100).Mandatory().Text(&CRsInfraTrate::m_strNazTrate),
    };
    return columns;
}

QString CExcelTableZelTrate::GetExportOrderBy()
{
    return QStringLiteral("IdeTrate");
}

std::optional<CExcelTableZelTrate::SRowMatch> CExcelTableZelTrate::GetRowMatch()
{
    // A row writes its line alone.
    return NodeTextMatch("IdeTrate", Cell("IdeTrate"));
}
