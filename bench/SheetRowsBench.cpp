// Times the import of one workbook sheet of generated rows into a fresh SQLite node, for each
// number of rows, and how the time grew against the rows: a sheet that looks each row up by a scan
// of its table takes four times as long for twice the rows. Arguments: the sheet's code, the table
// whose rows are counted afterwards, the sheet's columns as "Heading=text" (%1 in the text is the
// row's number), "--" and the numbers of rows. Given "--again" first, it times a second import of
// the workbook, which finds every row the first one stored.
#include "BenchFixture.h"
#include "BenchLoad.h"
#include "BenchSheet.h"
#include "framework/document/ZyrWorkbook.h"
#include "framework/document/ZyrWorkbookXlsx.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

struct SSheet
{
    QString code;
    QString table;
    std::vector<std::pair<QString, QString>> columns;
};

QString Workbook(const QTemporaryDir& folder, const SSheet& sheet, int rows)
{
    CZyrWorkbook book;
    book.m_sheets.push_back(std::make_unique<CZyrWorksheet>(sheet.code));
    CZyrWorksheet& cells = *book.m_sheets.back();
    for (int column = 0; column < int(sheet.columns.size()); ++column) {
        cells.Enter(1, column + 1, sheet.columns[column].first);
        for (int row = 1; row <= rows; ++row) {
            const QString& text = sheet.columns[column].second;
            cells.Enter(row + 1, column + 1, text.contains(QStringLiteral("%1")) ? text.arg(row) : text);
        }
    }
    const QString path = folder.filePath(QStringLiteral("list.xlsx"));
    if (!CZyrWorkbookXlsx::Write(book, path))
        throw std::runtime_error("the workbook could not be written");
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    SSheet sheet;
    std::vector<int> sizes;
    const bool again = argc > 1 && std::strcmp(argv[1], "--again") == 0;
    const int first = again ? 2 : 1;
    int arg = first + 2;
    if (argc > first + 1) {
        sheet.code = QString::fromUtf8(argv[first]);
        sheet.table = QString::fromUtf8(argv[first + 1]);
    }
    for (; arg < argc && std::strcmp(argv[arg], "--") != 0; ++arg) {
        const QString column = QString::fromUtf8(argv[arg]);
        sheet.columns.emplace_back(column.section(u'=', 0, 0), column.section(u'=', 1));
    }
    for (++arg; arg < argc; ++arg)
        sizes.push_back(std::atoi(argv[arg]));
    if (sheet.columns.empty() || sizes.empty() ||
        std::any_of(sizes.begin(), sizes.end(), [](int n) { return n < 1; })) {
        std::fprintf(stderr, "usage: %s [--again] SHEET TABLE Heading=text... -- rows...\n", argv[0]);
        return 2;
    }
    RegisterBenchTables();
    PrintLoadAverage();
    try {
        double previous = 0;
        int previousRows = 0;
        for (const int rows : sizes) {
            QTemporaryDir folder;
            const double seconds =
                BenchImportWorkbook(folder, Workbook(folder, sheet, rows), sheet.table, rows, again ? 2 : 1);
            std::printf("%s, %d rows: %.2f s", qPrintable(sheet.code), rows, seconds);
            if (previousRows > 0)
                std::printf(", %.1f times the rows take %.1f times the time", double(rows) / previousRows,
                            seconds / previous);
            std::printf("\n");
            std::fflush(stdout);
            previous = seconds;
            previousRows = rows;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
