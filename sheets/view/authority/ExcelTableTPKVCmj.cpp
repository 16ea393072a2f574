#include "sheets/view/authority/ExcelTableTPKVCmj.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/codes/RsMJ.h"

namespace {

enum EColumn : size_t
{
    kColumnKod,
    kColumnPopis,
    kColumnZkr,
    kColumnPlatnost,
};

} // namespace

void CExcelTableTPKVCmj::DefineColumns()
{
    AddColumn(TpkvColumn("Kod", "KOD"));
    AddColumn(TpkvColumn("Popis", "POPIS"));
    AddColumn(TpkvColumn("Zkr", "ZKR"));
    AddColumn(TpkvColumn("Platnost", "PLATNOST"));
}

std::unique_ptr<CZyrRecordset> CExcelTableTPKVCmj::CreateRecordset()
{
    return NewRecordset<CRsMJ>();
}

void CExcelTableTPKVCmj::BeforeImport()
{
    auto set = CreateRecordset();
    MarkTpkvCancelled(*set, static_cast<CRsMJ&>(*set).m_strJeZruseno);
}

QString CExcelTableTPKVCmj::GetRecordCondition()
{
    return FindCondition(QStringLiteral("IdeMJ"), At(kColumnZkr));
}

void CExcelTableTPKVCmj::StoreRow()
{
    auto& set = static_cast<CRsMJ&>(*m_pRecordset);
    SetCheckedText(set.m_strIdeMJ, At(kColumnZkr), set, QStringLiteral("IdeMJ"));
    SetCheckedText(set.m_strNazMJ, At(kColumnPopis), set, QStringLiteral("NazMJ"));
    SetCheckedText(set.m_strKodMJ, At(kColumnKod), set, QStringLiteral("KodMJ"));
    SetCancelledFromValidity(set.m_strJeZruseno, At(kColumnPlatnost));
    set.m_strJeTpkv = QStringLiteral("A");
}

void CExcelTableTPKVCmj::AfterImport()
{
    DeleteTpkvCancelled(*CreateRecordset());
}
