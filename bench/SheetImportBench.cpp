// Times the import of one large workbook sheet against the transfer import of the same rows: N
// organisations named on the sheet of organisations alone, so that each row gets a generated
// abbreviation, imported into a fresh SQLite node; and the same organisations exported to the
// transfer file from a node that holds them and imported into another fresh node. The two imports
// run in turn, five rounds of each, each into a fresh node of its own. Prints both times' medians
// and the ratio's min–median–max from the rounds' own pairs for each number of rows (default
// 10,000 and 100,000), and how the sheet's median time grew against the rows. Arguments: the
// numbers of rows.
#include "BenchFixture.h"
#include "BenchLoad.h"
#include "BenchSheet.h"
#include "exchange/export/QelXmlExport.h"
#include "exchange/import/ZyrXmlImport.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/document/ZyrWorkbook.h"
#include "framework/document/ZyrWorkbookXlsx.h"
#include "framework/platform/odbc/OdbcConnectString.h"
#include "product/core/QelParam.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

const QString kTables = QStringLiteral("Uzle;Org");
constexpr int kRounds = 5;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QString Name(int row)
{
    return QStringLiteral("Organizace číslo %1").arg(row);
}

double Seconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// The sheet of organisations with its name column alone.
QString Workbook(const QTemporaryDir& folder, int rows)
{
    CZyrWorkbook book;
    book.m_sheets.push_back(std::make_unique<CZyrWorksheet>(QStringLiteral("QelOrgHlavni")));
    CZyrWorksheet& sheet = *book.m_sheets.back();
    sheet.Enter(1, 1, QStringLiteral("Název organizace"));
    for (int row = 1; row <= rows; ++row)
        sheet.Enter(row + 1, 1, Name(row));
    const QString path = folder.filePath(QStringLiteral("organizace.xlsx"));
    if (!CZyrWorkbookXlsx::Write(book, path))
        throw std::runtime_error("the workbook could not be written");
    return path;
}

QString TransferFile(const QTemporaryDir& folder, int rows)
{
    CBenchApp app(SqliteConnectString(folder.filePath(QStringLiteral("source.sqlite"))));
    CZyrDatabase& database = app.Database();
    const long node = QelGetParam()->GetOwnNode();
    database.BeginTrans();
    CBulkInsert org(database, QStringLiteral("INSERT INTO Org (nOrg, gOrg, nUzlu, IdeOrg, NazOrg)"));
    for (int row = 1; row <= rows; ++row)
        org.Add(
            QStringLiteral("%1, 'O%1', %2, '%3', '%4'").arg(row).arg(node).arg(row, 3, 10, QChar(u'0')).arg(Name(row)));
    org.Flush();
    database.CommitTrans();
    const QString file = folder.filePath(QStringLiteral("Data.xml"));
    CZyrTransaction command(&database, false);
    CQelXmlExportNamed<CZyrXmlExport, kQelExportAll> exporter;
    exporter.SetTransaction(&command);
    // An import takes a file only from a sender it names, here the node the file lists.
    exporter.SetHeaderInfo(QelGetParam()->GetOwnNodeGuid(), QStringLiteral("Zdrojový uzel"), QString(), QString());
    exporter.SetTables(kTables);
    exporter.SetFileName(file);
    exporter.Execute();
    return file;
}

double TransferImport(const QTemporaryDir& folder, const QString& file, int rows)
{
    CBenchApp app(SqliteConnectString(folder.filePath(QStringLiteral("transfer.sqlite"))));
    CZyrDatabase& database = app.Database();
    CZyrTransaction command(&database, false);
    CZyrXmlImport importer;
    importer.SetTransaction(&command);
    importer.SetTables(kTables);
    importer.SetFileName(file);
    QElapsedTimer timer;
    timer.start();
    if (!database.BeginTrans())
        throw std::runtime_error("no transaction");
    importer.Execute();
    database.CommitTrans();
    const double seconds = Seconds(timer);
    if (BenchTableRows(database, QStringLiteral("Org")) < rows)
        throw std::runtime_error("the transfer did not store every row");
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {10000, 100000};
    if (std::any_of(sizes.begin(), sizes.end(), [](int rows) { return rows < 1; })) {
        std::fprintf(stderr, "usage: %s [rows...]\n", argv[0]);
        return 2;
    }
    RegisterBenchTables();
    PrintLoadAverage();
    try {
        double previous = 0;
        int previousRows = 0;
        for (const int rows : sizes) {
            QTemporaryDir folder;
            const QString workbook = Workbook(folder, rows);
            const QString file = TransferFile(folder, rows);
            std::vector<double> sheets;
            std::vector<double> transfers;
            std::vector<double> ratios;
            for (int round = 0; round < kRounds; ++round) {
                const QTemporaryDir sheetNode;
                const QTemporaryDir transferNode;
                sheets.push_back(BenchImportWorkbook(sheetNode, workbook, QStringLiteral("Org"), rows, 1));
                transfers.push_back(TransferImport(transferNode, file, rows));
                ratios.push_back(sheets.back() / transfers.back());
            }
            const double sheet = Median(sheets);
            std::printf("%d rows: sheet import %.2f s, transfer import %.2f s, ratio %.1f", rows, sheet,
                        Median(transfers), Median(ratios));
            // Linear growth keeps the time per row: the sheet's time grows as its rows do.
            if (previousRows > 0)
                std::printf(", %.1f times the rows take %.1f times the sheet's time", double(rows) / previousRows,
                            sheet / previous);
            std::sort(ratios.begin(), ratios.end());
            std::printf("; medians of %d rounds in turn, the ratio min\u2013median\u2013max %.2f\u2013%.2f\u2013%.2f\n",
                        kRounds, ratios.front(), ratios[ratios.size() / 2], ratios.back());
            std::fflush(stdout);
            previous = sheet;
            previousRows = rows;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
