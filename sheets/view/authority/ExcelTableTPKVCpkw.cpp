#include "sheets/view/authority/ExcelTableTPKVCpkw.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/codes/RsUcelUziti.h"

namespace {

enum EPurposeColumn : size_t
{
    kPurposeCpkwId,
    kPurposeKod,
    kPurposeNazev,
    kPurposeKMj,
    kPurposePlatnost,
};

const QString kPurposeCode = QStringLiteral("IdeUcelUziti");

} // namespace

void CExcelTableTPKVCpkw::DefineColumns()
{
    AddColumn(TpkvColumn("CpkwId", "CPKW_ID"));
    AddColumn(TpkvColumn("Kod", "KOD"));
    AddColumn(TpkvColumn("Nazev", "NAZEV"));
    // Required of the sheet, though the node keeps no unit with a purpose.
    AddColumn(TpkvColumn("KMj", "K_MJ"));
    AddColumn(TpkvColumn("Platnost", "PLATNOST"));
}

std::unique_ptr<CZyrRecordset> CExcelTableTPKVCpkw::CreateRecordset()
{
    return NewRecordset<CRsUcelUziti>();
}

void CExcelTableTPKVCpkw::BeforeImport()
{
    auto set = CreateRecordset();
    auto& purposes = static_cast<CRsUcelUziti&>(*set);
    MarkTpkvCancelledRenamed(purposes, purposes.m_strJeZruseno, purposes.m_strIdeUcelUziti, kPurposeCode);
}

QString CExcelTableTPKVCpkw::GetRecordCondition()
{
    return FindCondition(QStringLiteral("IdeTpkv"), At(kPurposeCpkwId));
}

QString CExcelTableTPKVCpkw::GetAlternativeRecordCondition()
{
    return FindCondition(kPurposeCode, At(kPurposeKod));
}

void CExcelTableTPKVCpkw::StoreRow()
{
    auto& set = static_cast<CRsUcelUziti&>(*m_pRecordset);
    SetCheckedText(set.m_strIdeTpkv, At(kPurposeCpkwId), set, QStringLiteral("IdeTpkv"));
    SetCheckedText(set.m_strIdeUcelUziti, At(kPurposeKod), set, kPurposeCode);
    SetCheckedText(set.m_strNazUcelUziti, At(kPurposeNazev), set, QStringLiteral("NazUcelUziti"));
    SetCancelledFromValidity(set.m_strJeZruseno, At(kPurposePlatnost));
    set.m_strJeTpkv = QStringLiteral("A");
}

void CExcelTableTPKVCpkw::AfterImport()
{
    DeleteTpkvCancelled(*CreateRecordset());
}
