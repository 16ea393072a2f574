#include "sheets/view/risk/ExcelTableQelMnoRok.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "risk/codelists/RsMnoRok.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum EMnoRokColumn : size_t
{
    kMnoRokNaz,
    kMnoRokNazNew,
    kMnoRokValue,
};

} // namespace

void CExcelTableQelMnoRok::DefineColumns()
{
    AddColumn(SheetColumn("NazMnoRok", "Název roční četnosti", 300, true));
    AddColumn(RenameColumn("NazMnoRokNew", "Nový název roční četnosti", 100));
    AddColumn(SheetColumn("MnoRok.MnoRok", "Roční četnost", 100, true, kZyrAlignRight));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelMnoRok::CreateRecordset()
{
    auto set = std::make_unique<CRsMnoRok>(GetExchange()->GetDatabase());
    set->InitializeWithoutLookups();
    return set;
}

QString CExcelTableQelMnoRok::GetExportOrderBy()
{
    return QStringLiteral("MnoRok");
}

QString CExcelTableQelMnoRok::GetRecordCondition()
{
    return NodeTextCondition("NazMnoRok", At(kMnoRokNaz));
}

void CExcelTableQelMnoRok::StoreRow()
{
    auto& set = static_cast<CRsMnoRok&>(*m_pRecordset);
    SetFieldRenamed(set.m_strNazMnoRok, At(kMnoRokNaz), At(kMnoRokNazNew));
    GetCellDecimal(set.m_strMnoRok, At(kMnoRokValue), set);
}
