/*
 * Times a workbook import through the product's own import code and checks the result by counting
 * rows. The application is opened and any earlier imports are run before the timer starts, and the
 * count comes after it stops, so the figure covers one RunWorkbook call.
 */
#include "BenchSheet.h"

#include "BenchFixture.h"
#include "exchange/transfer/TrWizPrenWorkbook.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/odbc/OdbcConnectString.h"
#include "sheets/view/base/ExcelExchange.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <stdexcept>

long BenchTableRows(CZyrDatabase& database, const QString& table)
{
    CRecordset count(&database);
    count.Open(CRecordset::forwardOnly, QStringLiteral("SELECT COUNT(*) FROM ") + table);
    CDBVariant value;
    count.GetFieldValue(0, value);
    // The zero is the fallback for a value that does not convert.
    return CZyrRecordset::VariantToLong(value, 0);
}

double BenchImportWorkbook(const QTemporaryDir& folder, const QString& workbook, const QString& table, int rows,
                           int imports)
{
    CBenchApp app(SqliteConnectString(folder.filePath(QStringLiteral("sheet.sqlite"))));
    CTrWizPrenWorkbook run;
    run.database = &app.Database();
    run.mode = CTrWizPrenWorkbook::EMode::Import;
    run.fileName = workbook;
    // With imports at 3 this runs two untimed imports and the third is timed below; at 1 the loop
    // does nothing.
    for (int earlier = 1; earlier < imports; ++earlier)
        CExcelExchange::RunWorkbook(run);
    QElapsedTimer timer;
    timer.start();
    CExcelExchange::RunWorkbook(run);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    // More rows than asked for are accepted, as the table may hold others besides those of the
    // sheet.
    if (BenchTableRows(app.Database(), table) < rows)
        throw std::runtime_error("the sheet did not store every row");
    return seconds;
}
