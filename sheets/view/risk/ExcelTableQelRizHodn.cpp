/*
 * Exchanges risk bands whose key is a number, which is why a row is found by an SQL condition and
 * not by a text match. The condition uses the old threshold, while Store writes the new one when
 * it is filled.
 */
#include "sheets/view/risk/ExcelTableQelRizHodn.h"

#include "framework/data/ZyrSqlText.h"

const CExcelTableQelRizHodn::Columns& CExcelTableQelRizHodn::GetColumns() const
{
    static const Columns columns{
        // The threshold is a number, renamed by the new one in the sheet's own rules.
        Column::Field("UrovRizRokVetsi", "Úroveň rizika roční >", 120).Mandatory().Right(),
        Column::ImportOnly("UrovRizRokVetsiNew", "Nová úroveň rizika roční >", 100).Right(),
        Column::Field("UrovRizDenVetsi", "Úroveň rizika denní >", 120)
            .Mandatory()
            .Right()
            .Decimal(&CRsRizHodn::m_strUrovRizDenVetsi),
        Column::Field("IndexRiz", "Index rizika", 80).Mandatory().Center().Long(&CRsRizHodn::m_nIndexRiz),
        Column::Field("TextRizOhrozDusl", "Hodnocení rizika pro důsledky", 190)
            .Mandatory()
            .Text(&CRsRizHodn::m_strTextRizOhrozDusl),
        Column::Field("TextRizOhrozeni", "Hodnocení rizika pro ohrožení", 190)
            .Mandatory()
            .Text(&CRsRizHodn::m_strTextRizOhrozeni),
        Column::Field("TextRizRizMista", "Hodnocení rizika pro místa", 190)
            .Mandatory()
            .Text(&CRsRizHodn::m_strTextRizRizMista),
    };
    return columns;
}

std::unique_ptr<CRsRizHodn> CExcelTableQelRizHodn::CreateSet()
{
    return NewSetWithoutLookups();
}

QString CExcelTableQelRizHodn::GetExportOrderBy()
{
    return QStringLiteral("UrovRizRokVetsi");
}

// The threshold enters the SQL without quotes, so DecimalCellText has to deliver a numeric literal
// whatever decimal mark the sheet used.
QString CExcelTableQelRizHodn::GetRecordCondition()
{
    // Compared as a number: "0,5", "0.5" and "0.50" name one band.
    return SqlAnd(NodeCondition(), m_pRecordset->GetSourceName() + QStringLiteral(".UrovRizRokVetsi = ") +
                                       DecimalCellText(Cell("UrovRizRokVetsi")));
}

void CExcelTableQelRizHodn::Store(CRsRizHodn& set)
{
    const CZyrMsExcelColumn* renamed = Cell("UrovRizRokVetsiNew");
    // Neither threshold column is bound to the member, so it is set here. With 10,0 and 20 in the
    // row, the band of 10 is found and becomes 20; with the new cell empty, the old cell's value
    // is stored.
    GetCellDecimal(set.m_strUrovRizRokVetsi, IsCellFilled(renamed) ? renamed : Cell("UrovRizRokVetsi"), set);
    ReadCells(set);
}
