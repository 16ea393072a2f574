#pragma once

#include "OfficeTestSupport.h"
#include "framework/document/ZyrWorkbook.h"
#include "framework/document/ZyrWorkbookXlsx.h"
#include "framework/office/ZyrMsExcel.h"

#include <QDir>
#include <QMap>

// A spreadsheet object of a test: it keeps its log lines and the paths handed over. The lists
// come first: the spreadsheet hands its workbook over while it is destroyed.
struct COfficeTestExcel
{
    QStringList log;
    QStringList opened;
    CZyrMsExcel excel;

    COfficeTestExcel()
    {
        excel.SetLog([this](const QString& text) { log << text; });
        excel.SetOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }
};

// The cell of a sheet, or an empty one.
inline CZyrCell CellOf(const CZyrWorksheet& sheet, const QString& address)
{
    const std::optional<CZyrCellRange> at = ZyrParseRange(address);
    const CZyrCell* cell = at ? sheet.Find(at->firstRow, at->firstColumn) : nullptr;
    return cell ? *cell : CZyrCell();
}

// Every sheet of the workbook file as the office suite shows it, converted to CSV (comma
// separated, UTF-8, texts as shown), by sheet name; empty when the conversion failed.
inline QMap<QString, QStringList> SheetsAsCsv(const QString& path, const QString& folder)
{
    const QString output = folder + QStringLiteral("/csv");
    QDir(output).removeRecursively();
    QDir().mkpath(output);
    QByteArray said;
    QString error;
    EXPECT_TRUE(CZyrOfficeConverter::Run(
        folder + QStringLiteral("/profile"),
        {QStringLiteral("--convert-to"),
         QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false,-1"),
         QStringLiteral("--outdir"), output, path},
        CZyrOfficeConverter::kTimeLimitMs, said, error))
        << error.toStdString() << said.toStdString();
    QMap<QString, QStringList> sheets;
    const QString base = QFileInfo(path).completeBaseName() + QLatin1Char('-');
    for (const QFileInfo& file : QDir(output).entryInfoList({QStringLiteral("*.csv")}, QDir::Files)) {
        QString name = file.completeBaseName();
        if (name.startsWith(base))
            name = name.mid(base.size());
        QString text = QString::fromUtf8(ReadAll(file.filePath()));
        text.remove(QLatin1Char('\r'));
        QStringList lines = text.split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        sheets.insert(name, lines);
    }
    return sheets;
}
