#include "sheets/view/sites/ExcelTableQelNebLatky.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/sites/RsNebLatky.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum ENebLatkyColumn : size_t
{
    kNebLatkyNazNebLatky,
    kNebLatkyNazNebLatkyNew,
    kNebLatkyKodUN,
    kNebLatkyIdeNebez,
    kNebLatkyIdeTridy,
    kNebLatkyNazTridy,
};

} // namespace

void CExcelTableQelNebLatky::DefineColumns()
{
    AddColumn(SheetColumn("NazNebLatky", "Název nebezpečné látky", 350, true));
    AddColumn(RenameColumn("NazNebLatkyNew", "Nový název nebezpečné látky", 100));
    AddColumn(SheetColumn("KodUN", "UN-kód", 50));
    AddColumn(SheetColumn("IdeNebez", "Kemler", 50));
    AddColumn(SheetColumn("IdeTridy", "Třída", 50));
    AddColumn(SheetColumn("NazTridy", "Název třídy", 200));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelNebLatky::CreateRecordset()
{
    auto set = std::make_unique<CRsNebLatky>(GetExchange()->GetDatabase());
    set->Initialize();
    return set;
}

QString CExcelTableQelNebLatky::GetExportOrderBy()
{
    return QStringLiteral("NazNebLatky");
}

QString CExcelTableQelNebLatky::GetRecordCondition()
{
    return NodeCondition() + QStringLiteral(" AND ") +
           SqlTextEquals(m_pRecordset->GetSourceName() + QStringLiteral(".NazNebLatky"),
                         At(kNebLatkyNazNebLatky)->GetValue());
}

void CExcelTableQelNebLatky::StoreRow()
{
    auto& set = static_cast<CRsNebLatky&>(*m_pRecordset);
    SetFieldRenamed(set.m_strNazNebLatky, At(kNebLatkyNazNebLatky), At(kNebLatkyNazNebLatkyNew));
    GetCellText(set.m_strKodUN, At(kNebLatkyKodUN));
    GetCellText(set.m_strIdeNebez, At(kNebLatkyIdeNebez));
    GetCellText(set.m_strIdeTridy, At(kNebLatkyIdeTridy));
    GetCellText(set.m_strNazTridy, At(kNebLatkyNazTridy));
}
