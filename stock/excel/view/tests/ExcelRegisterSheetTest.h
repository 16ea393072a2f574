#pragma once

#include "ExcelWorkbookTestSupport.h"
#include "framework/document/ZyrOfficeConverter.h"

#include <optional>

// The program's own register sheets on the fixture's nodes 1 and 2; node 3 starts empty. Exports
// are read back as the office suite keeps them.
class ExcelRegisterSheetTest : public ExcelWorkbookTest
{
protected:
    static constexpr long kEmptyNode = 3;

    // A one-row sheet of some of the columns and the record as it is stored afterwards.
    struct SSheetEdit
    {
        const char* what;
        QStringList header;
        QStringList row;
        QString stored;
    };

    void SetUp() override
    {
        ExcelWorkbookTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CTrWizPren::SetWorkbookExchange(&CExcelExchange::RunWorkbook);
        Exec(QStringLiteral("INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) SELECT 3, 'U-3', 'Prázdný uzel' "
                            "WHERE NOT EXISTS (SELECT 1 FROM Uzle WHERE nUzlu = 3)"));
    }
    void SetOwnNode(long node) { Product().TestCore().TestParam().m_nOwnNode = node; }
    // The name of the code-list value with the GUID.
    QString KindName(const char16_t* guid)
    {
        return Rows(QStringLiteral("SELECT NazTypu FROM Typy WHERE gTypu = '%1'").arg(QString::fromUtf16(guid)))
            .value(0);
    }

    // The sheet's cells row by row (empty cells as ""), the header included.
    static QList<QStringList> Cells(const CZyrWorksheet& sheet, int columns)
    {
        QList<QStringList> rows;
        for (int row = 1; sheet.Find(row, 1); ++row) {
            QStringList cells;
            for (int column = 1; column <= columns; ++column) {
                const CZyrCell* cell = sheet.Find(row, column);
                cells << (cell ? ZyrFormulaBarText(*cell) : QString());
            }
            rows << cells;
        }
        return rows;
    }
    // The numbers of the header cells filled red, as mandatory headers are.
    static QList<int> RedHeaders(const CZyrWorksheet& sheet, int columns)
    {
        QList<int> red;
        for (int column = 1; column <= columns; ++column) {
            const CZyrCell* cell = sheet.Find(1, column);
            if (cell && cell->format.fill.has_value() && *cell->format.fill == 0xFF0000u)
                red << column;
        }
        return red;
    }
    // The workbook of the tables' sheets exported for the node, as the office suite keeps it.
    QString ExportConverted(const QList<int>& tables, long node, const QString& name)
    {
        const QString exported = Export(tables, node);
        QString error;
        const std::optional<QByteArray> converted =
            CZyrOfficeConverter::Convert(ReadFile(exported), QStringLiteral("xlsx"), QStringLiteral("xlsx"), error);
        EXPECT_TRUE(converted) << error.toStdString();
        const QString file = m_folder.filePath(name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(converted.value_or(QByteArray()));
        return file;
    }
    QString ExportConverted(int table, long node, const QString& name)
    {
        return ExportConverted(QList{table}, node, name);
    }
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The cells of the workbook's sheet of the name; none when the sheet is missing.
    QList<QStringList> SheetRows(const QString& file, const QString& sheetName, int columns)
    {
        CZyrWorkbook book;
        EXPECT_TRUE(CZyrWorkbookXlsx::Read(file, book));
        const CZyrWorksheet* sheet = SheetOf(book, sheetName);
        EXPECT_TRUE(sheet) << sheetName.toStdString();
        return sheet ? Cells(*sheet, columns) : QList<QStringList>();
    }
    // A workbook of one sheet with the header and the rows.
    QString Book(const QString& name, const QString& sheet, const QStringList& header, const QList<QStringList>& rows)
    {
        CZyrWorkbook book;
        book.m_sheets.push_back(std::make_unique<CZyrWorksheet>(sheet));
        TypeRow(*book.m_sheets.back(), 1, header);
        for (qsizetype r = 0; r < rows.size(); ++r)
            TypeRow(*book.m_sheets.back(), int(r) + 2, rows[r]);
        return Saved(book, name);
    }
};
