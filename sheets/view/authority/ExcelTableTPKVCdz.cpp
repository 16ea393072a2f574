#include "sheets/view/authority/ExcelTableTPKVCdz.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/codes/RsDruhZasob.h"

namespace {

enum EColumn : size_t
{
    kPkwId,
    kKod,
    kNazev,
    kPlatnost,
};

const QString kCode = QStringLiteral("IdeDruhZasob");

} // namespace

void CExcelTableTPKVCdz::DefineColumns()
{
    AddColumn(TpkvColumn("PkwId", "PKW_ID"));
    AddColumn(TpkvColumn("Kod", "KOD"));
    AddColumn(TpkvColumn("Nazev", "NAZEV"));
    AddColumn(TpkvColumn("Platnost", "PLATNOST"));
}

std::unique_ptr<CZyrRecordset> CExcelTableTPKVCdz::CreateRecordset()
{
    return NewRecordset<CRsDruhZasob>();
}

void CExcelTableTPKVCdz::BeforeImport()
{
    auto set = CreateRecordset();
    auto& kinds = static_cast<CRsDruhZasob&>(*set);
    MarkTpkvCancelledRenamed(kinds, kinds.m_strJeZruseno, kinds.m_strIdeDruhZasob, kCode);
}

QString CExcelTableTPKVCdz::GetRecordCondition()
{
    return FindCondition(QStringLiteral("IdeTpkv"), At(kPkwId));
}

QString CExcelTableTPKVCdz::GetAlternativeRecordCondition()
{
    return FindCondition(kCode, At(kKod));
}

void CExcelTableTPKVCdz::StoreRow()
{
    auto& set = static_cast<CRsDruhZasob&>(*m_pRecordset);
    SetCheckedText(set.m_strIdeTpkv, At(kPkwId), set, QStringLiteral("IdeTpkv"));
    SetCheckedText(set.m_strIdeDruhZasob, At(kKod), set, kCode);
    SetCheckedText(set.m_strNazDruhZasob, At(kNazev), set, QStringLiteral("NazDruhZasob"));
    SetCancelledFromValidity(set.m_strJeZruseno, At(kPlatnost));
    set.m_strJeTpkv = QStringLiteral("A");
}

void CExcelTableTPKVCdz::AfterImport()
{
    DeleteTpkvCancelled(*CreateRecordset());
}
