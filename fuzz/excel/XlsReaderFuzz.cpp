// Fuzz target of the binary workbook reader (build: see CMakeLists.txt beside it): the container and
// the records. Besides crashes, hangs and memory errors it checks that every refusal says why, that
// the cells stay within the reader's cap, and that a cell gives an exchange a constant or nothing: a
// formula cell the reader keeps is one without a value, and an error value is none.
#include "framework/document/ZyrWorkbook.h"
#include "framework/document/ZyrWorkbookXls.h"
#include "framework/document/ZyrXlsSheets.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

// A cell as an exchange takes it.
void CheckCell(const CZyrCell& cell)
{
    (void)ZyrFormulaBarText(cell);
    (void)ZyrDisplayedText(cell);
    const std::optional<CZyrCell> value = ZyrValueCell(cell);
    Require(!value || (value->kind != EZyrCellKind::Formula && !value->bError));
    Require(cell.kind != EZyrCellKind::Formula || !value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The records read from the bytes as a workbook's stream of their own, whatever the container.
    if (const auto sheets = CZyrXlsSheets::Read(bytes, CZyrWorkbookXls::kMaxCells)) {
        for (const auto& sheet : *sheets) {
            for (const auto& entry : sheet->m_cells)
                CheckCell(entry.second);
        }
    } else {
        Require(!sheets.Refusal().reason.isEmpty());
    }
    static const QString path = QDir::tempPath() + QStringLiteral("/xls-fuzz-%1.xls").arg(::getpid());
    {
        QFile file(path);
        Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    CZyrWorkbook workbook;
    QString fault;
    const bool read = CZyrWorkbookXls::Read(path, workbook, &fault);
    QFile::remove(path);
    Require(read || !fault.isEmpty());
    qint64 cells = 0;
    for (const auto& sheet : workbook.m_sheets) {
        cells += qint64(sheet->m_cells.size());
        for (const auto& entry : sheet->m_cells)
            CheckCell(entry.second);
    }
    Require(cells <= CZyrWorkbookXls::kMaxCells);
    return 0;
}
