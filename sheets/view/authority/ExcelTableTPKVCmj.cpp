#include "sheets/view/authority/ExcelTableTPKVCmj.h"

const CExcelTableTPKVCmj::Columns& CExcelTableTPKVCmj::GetColumns() const
{
    static const Columns columns{
        Value("Kod", "KOD").TrimmedText(&CRsMJ::m_strKodMJ),
        Value("Popis", "POPIS").TrimmedText(&CRsMJ::m_strNazMJ),
        Value("Zkr", "ZKR").TrimmedText(&CRsMJ::m_strIdeMJ),
        Value("Platnost", "PLATNOST"),
    };
    return columns;
}

void CExcelTableTPKVCmj::BeforeImport()
{
    auto units = CreateSet();
    MarkTpkvCancelled(*units, units->m_strJeZruseno);
}

std::optional<CExcelTableTPKVCmj::SRowMatch> CExcelTableTPKVCmj::GetRowMatch()
{
    // A row writes its unit alone; the marking of the cancelled units comes before the rows and their deletion after
    // them.
    return FindMatch(QStringLiteral("IdeMJ"), Cell("Zkr"));
}

void CExcelTableTPKVCmj::Store(CRsMJ& set)
{
    ReadCells(set);
    SetCancelledFromValidity(set.m_strJeZruseno, Cell("Platnost"));
    set.m_strJeTpkv = QStringLiteral("A");
}

void CExcelTableTPKVCmj::AfterImport()
{
    DeleteTpkvCancelled(*CreateSet());
}
