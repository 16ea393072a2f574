/*
 * Binds the hazardous substances sheet to fields of a single record, so it needs neither a
 * CreateSet nor a Store of its own. Column bindings carry the values, and the name serves as sort
 * order and row match.
 */
#include "sheets/view/sites/ExcelTableQelNebLatky.h"

#include "framework/office/ZyrMsExcelColumn.h"

const CExcelTableQelNebLatky::Columns& CExcelTableQelNebLatky::GetColumns() const
{
    static const Columns columns{
        Column::Field("NazNebLatky", "Název nebezpečné látky", 350).Mandatory().Renamed(&CRsNebLatky::m_strNazNebLatky),
        Column::ImportOnly("NazNebLatkyNew", "Nový název nebezpečné látky", 100),
        Column::Field("KodUN", "UN-kód", 50).Text(&CRsNebLatky::m_strKodUN),
        Column::Field("IdeNebez", "Kemler", 50).Text(&CRsNebLatky::m_strIdeNebez),
        Column::Field("IdeTridy", "Třída", 50).Text(&CRsNebLatky::m_strIdeTridy),
        Column::Field("NazTridy", "Název třídy", 200).Text(&CRsNebLatky::m_strNazTridy),
    };
    return columns;
}

QString CExcelTableQelNebLatky::GetExportOrderBy()
{
    return QStringLiteral("NazNebLatky");
}

// The old name is matched, so renaming Chlor to Chlór looks up Chlor.
std::optional<CExcelTableQelNebLatky::SRowMatch> CExcelTableQelNebLatky::GetRowMatch()
{
    // A row writes its substance alone.
    return NodeTextMatch("NazNebLatky", Cell("NazNebLatky"));
}
