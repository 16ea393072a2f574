#include "sheets/view/risk/ExcelTableQelZkr.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/codes/RsZkr.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum EZkrColumn : size_t
{
    kZkrIde,
    kZkrIdeNew,
    kZkrNaz,
};

} // namespace

void CExcelTableQelZkr::DefineColumns()
{
    AddColumn(SheetColumn("IdeZkr", "Zkratka", 100, true));
    AddColumn(RenameColumn("IdeZkrNew", "Nová zkratka", 100));
    AddColumn(SheetColumn("NazZkr", "Význam zkratky", 550, true));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelZkr::CreateRecordset()
{
    auto set = std::make_unique<CRsZkr>(GetExchange()->GetDatabase());
    set->InitializeWithoutLookups();
    return set;
}

QString CExcelTableQelZkr::GetExportOrderBy()
{
    return QStringLiteral("IdeZkr");
}

QString CExcelTableQelZkr::GetRecordCondition()
{
    return NodeTextCondition("IdeZkr", At(kZkrIde));
}

void CExcelTableQelZkr::StoreRow()
{
    auto& set = static_cast<CRsZkr&>(*m_pRecordset);
    SetFieldRenamed(set.m_strIdeZkr, At(kZkrIde), At(kZkrIdeNew));
    GetCellText(set.m_strNazZkr, At(kZkrNaz));
}
