#include "sheets/view/risk/ExcelTableQelRizHodn.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "risk/codelists/RsRizHodn.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum ERizHodnColumn : size_t
{
    kRizHodnRok,
    kRizHodnRokNew,
    kRizHodnDen,
    kRizHodnIndex,
    kRizHodnTextOhrozDusl,
    kRizHodnTextOhrozeni,
    kRizHodnTextRizMista,
};

} // namespace

void CExcelTableQelRizHodn::DefineColumns()
{
    AddColumn(SheetColumn("UrovRizRokVetsi", "Úroveň rizika roční >", 120, true, kZyrAlignRight));
    AddColumn(RenameColumn("UrovRizRokVetsiNew", "Nová úroveň rizika roční >", 100, kZyrAlignRight));
    AddColumn(SheetColumn("UrovRizDenVetsi", "Úroveň rizika denní >", 120, true, kZyrAlignRight));
    AddColumn(SheetColumn("IndexRiz", "Index rizika", 80, true, kZyrAlignCenter));
    AddColumn(SheetColumn("TextRizOhrozDusl", "Hodnocení rizika pro důsledky", 190, true));
    AddColumn(SheetColumn("TextRizOhrozeni", "Hodnocení rizika pro ohrožení", 190, true));
    AddColumn(SheetColumn("TextRizRizMista", "Hodnocení rizika pro místa", 190, true));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelRizHodn::CreateRecordset()
{
    auto set = std::make_unique<CRsRizHodn>(GetExchange()->GetDatabase());
    set->InitializeWithoutLookups();
    return set;
}

QString CExcelTableQelRizHodn::GetExportOrderBy()
{
    return QStringLiteral("UrovRizRokVetsi");
}

QString CExcelTableQelRizHodn::GetRecordCondition()
{
    // Compared as a number: "0,5", "0.5" and "0.50" name one band.
    return SqlAnd(NodeCondition(), m_pRecordset->GetSourceName() + QStringLiteral(".UrovRizRokVetsi = ") +
                                       DecimalCellText(At(kRizHodnRok)));
}

void CExcelTableQelRizHodn::StoreRow()
{
    auto& set = static_cast<CRsRizHodn&>(*m_pRecordset);
    const CZyrMsExcelColumn* renamed = At(kRizHodnRokNew);
    GetCellDecimal(set.m_strUrovRizRokVetsi,
                   renamed->IsFound() && !renamed->GetValue().isEmpty() ? renamed : At(kRizHodnRok), set);
    GetCellDecimal(set.m_strUrovRizDenVetsi, At(kRizHodnDen), set);
    GetCellLong(set.m_nIndexRiz, At(kRizHodnIndex), set);
    GetCellText(set.m_strTextRizOhrozDusl, At(kRizHodnTextOhrozDusl));
    GetCellText(set.m_strTextRizOhrozeni, At(kRizHodnTextOhrozeni));
    GetCellText(set.m_strTextRizRizMista, At(kRizHodnTextRizMista));
}
