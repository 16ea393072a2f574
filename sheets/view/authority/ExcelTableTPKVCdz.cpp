#include "sheets/view/authority/ExcelTableTPKVCdz.h"

namespace {

const QString kCode = QStringLiteral("IdeDruhZasob");

} // namespace

const CExcelTableTPKVCdz::Columns& CExcelTableTPKVCdz::GetColumns() const
{
    static const Columns columns{
        Value("PkwId", "PKW_ID").TrimmedText(&CRsDruhZasob::m_strIdeTpkv),
        Value("Kod", "KOD").TrimmedText(&CRsDruhZasob::m_strIdeDruhZasob),
        Value("Nazev", "NAZEV").TrimmedText(&CRsDruhZasob::m_strNazDruhZasob),
        Value("Platnost", "PLATNOST"),
    };
    return columns;
}

void CExcelTableTPKVCdz::BeforeImport()
{
    auto kinds = CreateSet();
    MarkTpkvCancelledRenamed(*kinds, kinds->m_strJeZruseno, kinds->m_strIdeDruhZasob, kCode);
}

std::optional<CExcelTableTPKVCdz::SRowMatch> CExcelTableTPKVCdz::GetRowMatch()
{
    // A row writes its kind alone; the marking of the cancelled kinds comes before the rows and their deletion after
    // them. A row the identifier does not find is looked for by its code.
    return FindMatchElseByCode(QStringLiteral("IdeTpkv"), Cell("PkwId"), kCode, Cell("Kod"));
}

void CExcelTableTPKVCdz::Store(CRsDruhZasob& set)
{
    ReadCells(set);
    SetCancelledFromValidity(set.m_strJeZruseno, Cell("Platnost"));
    set.m_strJeTpkv = QStringLiteral("A");
}

void CExcelTableTPKVCdz::AfterImport()
{
    DeleteTpkvCancelled(*CreateSet());
}
