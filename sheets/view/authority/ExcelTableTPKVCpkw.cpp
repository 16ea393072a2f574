#include "sheets/view/authority/ExcelTableTPKVCpkw.h"

namespace {

const QString kPurposeCode = QStringLiteral("IdeUcelUziti");

} // namespace

const CExcelTableTPKVCpkw::Columns& CExcelTableTPKVCpkw::GetColumns() const
{
    static const Columns columns{
        Value("CpkwId", "CPKW_ID").TrimmedText(&CRsUcelUziti::m_strIdeTpkv),
        Value("Kod", "KOD").TrimmedText(&CRsUcelUziti::m_strIdeUcelUziti),
        Value("Nazev", "NAZEV").TrimmedText(&CRsUcelUziti::m_strNazUcelUziti),
        // Required of the sheet, though the node keeps no unit with a purpose.
        Value("KMj", "K_MJ"),
        Value("Platnost", "PLATNOST"),
    };
    return columns;
}

void CExcelTableTPKVCpkw::BeforeImport()
{
    auto purposes = CreateSet();
    MarkTpkvCancelledRenamed(*purposes, purposes->m_strJeZruseno, purposes->m_strIdeUcelUziti, kPurposeCode);
}

std::optional<CExcelTableTPKVCpkw::SRowMatch> CExcelTableTPKVCpkw::GetRowMatch()
{
    // A row writes its purpose alone; the marking of the cancelled purposes comes before the rows and their deletion
    // after them. A row the identifier does not find is looked for by its code.
    return FindMatchElseByCode(QStringLiteral("IdeTpkv"), Cell("CpkwId"), kPurposeCode, Cell("Kod"));
}

void CExcelTableTPKVCpkw::Store(CRsUcelUziti& set)
{
    ReadCells(set);
    SetCancelledFromValidity(set.m_strJeZruseno, Cell("Platnost"));
    set.m_strJeTpkv = QStringLiteral("A");
}

void CExcelTableTPKVCpkw::AfterImport()
{
    DeleteTpkvCancelled(*CreateSet());
}
