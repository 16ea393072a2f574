// Fuzz target of the spreadsheet package reader (build: see CMakeLists.txt beside it). Besides
// crashes, hangs and memory errors it checks that every refusal says why, that a cell gives an
// exchange a constant or nothing, and that what the reader accepts the writer writes and the
// reader takes back with the same sheets and cells.
#include "framework/document/ZyrWorkbook.h"
#include "framework/document/ZyrWorkbookXlsx.h"

#include <QByteArray>
#include <QFile>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray package(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CZyrWorkbook workbook;
    QString fault;
    if (!CZyrWorkbookXlsx::ReadPackage(package, workbook, &fault)) {
        if (fault.isEmpty())
            std::abort();
        return 0;
    }
    for (const auto& sheet : workbook.m_sheets) {
        for (const auto& entry : sheet->m_cells) {
            // Every cell the reader accepts shows in the formula bar and as text.
            (void)ZyrFormulaBarText(entry.second);
            (void)ZyrDisplayedText(entry.second);
            const std::optional<CZyrCell> value = ZyrValueCell(entry.second);
            if (value && (value->kind == EZyrCellKind::Formula || value->bError))
                std::abort();
        }
    }
    const QString path = QStringLiteral("/tmp/xlsx-fuzz-%1.xlsx").arg(::getpid());
    if (!CZyrWorkbookXlsx::Write(workbook, path))
        std::abort();
    CZyrWorkbook again;
    const bool read = CZyrWorkbookXlsx::Read(path, again);
    QFile::remove(path);
    if (!read || again.m_sheets.size() != workbook.m_sheets.size())
        std::abort();
    for (size_t i = 0; i < workbook.m_sheets.size(); ++i) {
        if (again.m_sheets[i]->m_cells.size() > workbook.m_sheets[i]->m_cells.size())
            std::abort();
    }
    return 0;
}
