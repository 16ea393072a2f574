#include "sheets/view/risk/ExcelTableQelPriciny.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "risk/consequences/RsPriciny.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum EPricinyColumn : size_t
{
    kPricinyNaz,
    kPricinyNazNew,
};

} // namespace

void CExcelTableQelPriciny::DefineColumns()
{
    AddColumn(SheetColumn("NazPriciny", "Název příčiny", 300, true));
    AddColumn(RenameColumn("NazPricinyNew", "Nový název příčiny", 100));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelPriciny::CreateRecordset()
{
    auto set = std::make_unique<CRsPriciny>(GetExchange()->GetDatabase());
    set->InitializeWithoutLookups();
    return set;
}

QString CExcelTableQelPriciny::GetExportOrderBy()
{
    return QStringLiteral("NazPriciny");
}

QString CExcelTableQelPriciny::GetRecordCondition()
{
    return NodeTextCondition("NazPriciny", At(kPricinyNaz));
}

void CExcelTableQelPriciny::StoreRow()
{
    auto& set = static_cast<CRsPriciny&>(*m_pRecordset);
    SetFieldRenamed(set.m_strNazPriciny, At(kPricinyNaz), At(kPricinyNazNew));
}
