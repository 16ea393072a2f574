#pragma once

#include "sheets/view/base/tests/ExcelWorkbookTestSupport.h"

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
    // The own node's catalogue means "Čerpadlo", counted in "ks".
    void InsertCatalogueMeans()
    {
        Exec(QStringLiteral("INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ) VALUES "
                            "(831, 'G-PR-831', 1, 'Čerpadlo', 901)"));
    }
    // The name of the code-list value with the GUID.
    QString KindName(const char16_t* guid)
    {
        return Rows(QStringLiteral("SELECT NazTypu FROM Typy WHERE gTypu = '%1'").arg(QString::fromUtf16(guid)))
            .value(0);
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
        return Converted(Export(tables, node), name);
    }
    QString ExportConverted(int table, long node, const QString& name)
    {
        return ExportConverted(QList{table}, node, name);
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
};
