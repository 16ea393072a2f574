#include "sheets/view/sites/ExcelTableQelPracov.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracov.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum EPracovColumn : size_t
{
    kPracovNazPracov,
    kPracovNazPracovNew,
    kPracovIdePracov,
    kPracovCharPracov,
    kPracovPoznPracov,
    kPracovJeKrizRiz,
    kPracovJeObnova,
    kPracovNazBudovy,
};

} // namespace

void CExcelTableQelPracov::DefineColumns()
{
    AddColumn(SheetColumn("NazPracov", "Název pracoviště", 300, true));
    AddColumn(RenameColumn("NazPracovNew", "Nový název pracoviště", 100));
    AddColumn(SheetColumn("IdePracov", "Ident. pracoviště", 100));
    AddColumn(SheetColumn("CharPracov", "Charakteristika pracoviště", 150));
    AddColumn(SheetColumn("PoznPracov", "Poznámka k pracovišti", 150));
    AddColumn(SheetColumn("JeKrizRiz", "Pro kriz.řízení ?", 85, false, kZyrAlignCenter));
    AddColumn(SheetColumn("JeObnova", "Pro obnovu ?", 85, false, kZyrAlignCenter));
    AddColumn(SheetColumn("NazBudovy", "Název budovy (areálu)", 300));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelPracov::CreateRecordset()
{
    auto set = std::make_unique<CRsPracov>(GetExchange()->GetDatabase());
    set->Initialize();
    set->SkipIdePracovUniqueKey();
    UseFoundOrMade(*set->m_pBudovy);
    set->m_pBudovy->RemoveUnusedLookups();
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelPracov::GetExportOrderBy()
{
    return QStringLiteral("NazBudovy, NazPracov");
}

QString CExcelTableQelPracov::GetRecordCondition()
{
    return NodeCondition() + QStringLiteral(" AND ") +
           SqlTextEquals(m_pRecordset->GetSourceName() + QStringLiteral(".NazPracov"),
                         At(kPracovNazPracov)->GetValue());
}

void CExcelTableQelPracov::StoreRow()
{
    auto& set = static_cast<CRsPracov&>(*m_pRecordset);
    SetFieldRenamed(set.m_strNazPracov, At(kPracovNazPracov), At(kPracovNazPracovNew));
    GetCellText(set.m_strIdePracov, At(kPracovIdePracov));
    GetCellText(set.m_strCharPracov, At(kPracovCharPracov));
    GetCellText(set.m_strPoznPracov, At(kPracovPoznPracov));
    // The two marks are kept as typed.
    GetCellText(set.m_strJeKrizRiz, At(kPracovJeKrizRiz));
    GetCellText(set.m_strJeObnova, At(kPracovJeObnova));
    GetCellText(set.m_pBudovy->m_strNazBudovy, At(kPracovNazBudovy));
}
