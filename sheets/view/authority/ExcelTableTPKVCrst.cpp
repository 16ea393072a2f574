#include "sheets/view/authority/ExcelTableTPKVCrst.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/codes/RsRezorty.h"

namespace {

enum EDepartmentColumn : size_t
{
    kDepartmentKod,
    kDepartmentZkratka,
    kDepartmentNazev,
    kDepartmentPlatnost,
};

} // namespace

void CExcelTableTPKVCrst::DefineColumns()
{
    AddColumn(TpkvColumn("Kod", "KOD"));
    AddColumn(TpkvColumn("Zkratka", "ZKRATKA"));
    AddColumn(TpkvColumn("Nazev", "NAZEV"));
    AddColumn(TpkvColumn("Platnost", "PLATNOST"));
}

std::unique_ptr<CZyrRecordset> CExcelTableTPKVCrst::CreateRecordset()
{
    return NewRecordset<CRsRezorty>();
}

void CExcelTableTPKVCrst::BeforeImport()
{
    auto set = CreateRecordset();
    MarkTpkvCancelled(*set, static_cast<CRsRezorty&>(*set).m_strJeZruseno);
}

QString CExcelTableTPKVCrst::GetRecordCondition()
{
    return FindCondition(QStringLiteral("IdeRezortu"), At(kDepartmentZkratka));
}

void CExcelTableTPKVCrst::StoreRow()
{
    auto& set = static_cast<CRsRezorty&>(*m_pRecordset);
    SetCheckedText(set.m_strIdeRezortu, At(kDepartmentZkratka), set, QStringLiteral("IdeRezortu"));
    SetCheckedText(set.m_strNazRezortu, At(kDepartmentNazev), set, QStringLiteral("NazRezortu"));
    SetCheckedText(set.m_strKodRezortu, At(kDepartmentKod), set, QStringLiteral("KodRezortu"));
    SetCancelledFromValidity(set.m_strJeZruseno, At(kDepartmentPlatnost));
    set.m_strJeTpkv = TpkvEditionFlag();
}

void CExcelTableTPKVCrst::AfterImport()
{
    DeleteTpkvCancelled(*CreateRecordset());
}
