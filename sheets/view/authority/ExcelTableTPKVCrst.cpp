#include "sheets/view/authority/ExcelTableTPKVCrst.h"

const CExcelTableTPKVCrst::Columns& CExcelTableTPKVCrst::GetColumns() const
{
    static const Columns columns{
        Value("Kod", "KOD").TrimmedText(&CRsRezorty::m_strKodRezortu),
        Value("Zkratka", "ZKRATKA").TrimmedText(&CRsRezorty::m_strIdeRezortu),
        Value("Nazev", "NAZEV").TrimmedText(&CRsRezorty::m_strNazRezortu),
        Value("Platnost", "PLATNOST"),
    };
    return columns;
}

void CExcelTableTPKVCrst::BeforeImport()
{
    auto departments = CreateSet();
    MarkTpkvCancelled(*departments, departments->m_strJeZruseno);
}

std::optional<CExcelTableTPKVCrst::SRowMatch> CExcelTableTPKVCrst::GetRowMatch()
{
    // A row writes its department alone; the marking of the cancelled departments comes before the rows and their
    // deletion after them.
    return FindMatch(QStringLiteral("IdeRezortu"), Cell("Zkratka"));
}

void CExcelTableTPKVCrst::Store(CRsRezorty& set)
{
    ReadCells(set);
    SetCancelledFromValidity(set.m_strJeZruseno, Cell("Platnost"));
    set.m_strJeTpkv = TpkvEditionFlag();
}

void CExcelTableTPKVCrst::AfterImport()
{
    DeleteTpkvCancelled(*CreateSet());
}
