#include "sheets/view/authority/ExcelTableTPKVCzCpa.h"

#include "framework/office/ZyrMsExcelColumn.h"

const CExcelTableTPKVCzCpa::Columns& CExcelTableTPKVCzCpa::GetColumns() const
{
    static const Columns columns{
        Value("Kod", "Kód").TrimmedText(&CRsCzCpa::m_strIdeCzCpa),
        // The classification's long names are cut to the column rather than refused.
        Value("Popis", "Název položky"),
    };
    return columns;
}

bool CExcelTableTPKVCzCpa::AcceptRowForImport()
{
    return Cell("Kod")->GetValue().trimmed().size() > 1;
}

void CExcelTableTPKVCzCpa::BeforeImport()
{
    auto classes = CreateSet();
    MarkAllCancelled(*classes, classes->m_strJeZruseno);
}

std::optional<CExcelTableTPKVCzCpa::SRowMatch> CExcelTableTPKVCzCpa::GetRowMatch()
{
    // A row writes its class alone; the marking of the cancelled classes comes before the rows and their deletion after
    // them.
    return FindMatch(QStringLiteral("IdeCzCpa"), Cell("Kod"));
}

void CExcelTableTPKVCzCpa::Store(CRsCzCpa& set)
{
    ReadCells(set);
    SetCutText(set.m_strNazCzCpa, Cell("Popis"), set, QStringLiteral("NazCzCpa"));
    set.m_strJeZruseno = QStringLiteral("N");
}

void CExcelTableTPKVCzCpa::AfterImport()
{
    DeleteCancelled(*CreateSet());
}
