/*
 * Prepares a database with known values and units and drives the real transfer command over it,
 * with a prepared choice standing in for the wizard. SetUp installs the exchange and an opener
 * that records the path of each workbook handed over; Export reads the path from that record, and
 * Import runs the same command in the other direction. The remaining helpers build, save and
 * convert workbooks in a temporary folder, or turn database rows and sheet cells into plain text
 * for comparing. TearDown has to undo the hooks, because they are set on the classes and not on
 * the test.
 */
#pragma once

#include "exchange/testkit/ChosenWizard.h"
#include "framework/data/database/ZyrTableDdl.h"
#include "framework/document/ZyrOfficeConverter.h"
#include "framework/document/ZyrWorkbookXlsx.h"
#include "framework/office/ZyrMsExcel.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "sheets/view/base/tests/ExcelSheetFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// One sheet of a workbook to make: its name, its header and its rows.
struct STypedSheet
{
    QString name;
    QStringList header;
    // The first of these lands in sheet row 2, below the header.
    QList<QStringList> rows;
};

// The fixture's values and units of the own node 1 (and a row of node 2), with the transfer
// command's workbooks going through the fixture's exchange; the workbooks handed over are kept.
class ExcelWorkbookTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // The base may have skipped the test or failed fatally; the statements below need the
        // database it prepares.
        if (IsSkipped() || HasFatalFailure())
            return;
        CRsZkHodnoty values(&ZyrDb());
        Exec(CreateTableStatement(values, Dialect()));
        // The condition lets the statement run on a database that already has node 2, where a
        // plain insert would add it again.
        Exec(QStringLiteral("INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) SELECT 2, 'U-2', 'Jiný uzel' "
                            "WHERE NOT EXISTS (SELECT 1 FROM Uzle WHERE nUzlu = 2)"));
        ResetRows();
        CZkExcelExchange::Install();
        CZkExcelExchange::Created().clear();
        // The opener holds this fixture's pointer and only notes the path, so no program is
        // started. It must not outlive the fixture, hence the reset in TearDown.
        CZyrMsExcel::SetDefaultOpener([this](const QString& path) {
            m_opened << path;
            return true;
        });
    }
    void TearDown() override
    {
        CTrWizPren::SetWorkbookExchange({});
        CTrWizPren::SetSheetFactory({});
        CZyrMsExcel::SetDefaultOpener({});
        // Only workbooks under the system's temporary folder are deleted; a path elsewhere is left
        // alone.
        for (const QString& path : m_opened) {
            if (path.startsWith(QDir::tempPath()))
                QFile::remove(path);
        }
        RegisterRecordsetTest::TearDown();
    }

    void ResetRows()
    {
        // The values go first because they point to the units through nMJ. Units from key 900 up
        // are the fixture's own, so units with lower keys stay.
        Exec(QStringLiteral("DELETE FROM ZkHodnoty"));
        Exec(QStringLiteral("DELETE FROM MJ WHERE nMJ >= 900"));
        Exec(QStringLiteral("INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, NazMJ, JeZruseno) VALUES "
                            "(901, 'G-MJ-901', 1, 'ks', 'kus', 'N'), (902, 'G-MJ-902', 1, 'kg', 'kilogram', 'N'), "
                            "(903, 'G-MJ-903', 2, 'm', 'metr', 'N')"));
        // Row X1 and unit m belong to node 2. They are there to show that an export or import for
        // node 1 leaves another node's data out.
        Exec(QStringLiteral(
            "INSERT INTO ZkHodnoty (nZkHodnoty, nUzlu, KodZk, JmenoZk, PocetZk, DatumZk, CasZk, CastkaZk, JeZk, nMJ) "
            "VALUES (1, 1, 'R1', 'První', 5, {d '2024-01-15'}, {ts '2024-03-05 14:30:00'}, 1.5, 'A', 901), "
            "(2, 1, 'R2', 'Druhá', 7, NULL, NULL, 2.25, 'N', 902), "
            "(3, 2, 'X1', 'Cizí', 1, NULL, NULL, NULL, 'A', 903)"));
    }

    // Runs the transfer command as the wizard's choice says; the messages it showed.
    QStringList RunCommand(CTrWizPrenChoice choice, int importMode = -1)
    {
        Product().m_bCommandLine = false;
        // Cleared before the run, so that the returned texts come from this command alone.
        Product().m_messages.m_messages.clear();
        Product().m_messages.m_questions.clear();
        // The factory gives the command a wizard that already carries the choice. It captures a
        // copy, since it stays installed after this method has returned.
        CTrWizPren::SetSheetFactory([choice](QObject*) { return std::make_unique<CChosenWizard>(choice); });
        CTrWizPren command;
        // With -1 the command keeps its own import mode.
        if (importMode != -1)
            command.SetImportMode(importMode);
        command.Execute();
        // Messages come first and questions after them, so the list does not show how the two
        // kinds alternated.
        return Product().m_messages.Texts() + Product().m_messages.m_questions;
    }
    // The messages of the workbook export of the sheets (with the conditions the wizard's page
    // hands) for the node; the workbook handed over is the one opened.
    QStringList ExportShown(const QList<CTrWizPrenChoice::SExcelSheet>& sheets, long node)
    {
        CTrWizPrenChoice choice;
        // Direction 0 is the export and 1, used by Import, is the import. Export mode 3 counts
        // from zero: it is the fourth option, the workbook.
        choice.direction = 0;
        choice.exportMode = 3;
        choice.excelNode = node;
        choice.excelSheets = sheets;
        // Emptied so that the count of 1 below, and the first path read by Export, belong to this
        // run.
        m_opened.clear();
        const QStringList shown = RunCommand(choice);
        EXPECT_EQ(m_opened.size(), 1);
        return shown;
    }
    QStringList ExportShown(const QList<int>& sheets, long node)
    {
        QList<CTrWizPrenChoice::SExcelSheet> chosen;
        // Only the number is set; the sheet's other members keep their defaults, so this overload
        // hands over no conditions.
        for (const int sheet : sheets)
            chosen.append(CTrWizPrenChoice::SExcelSheet{.number = sheet});
        return ExportShown(chosen, node);
    }
    // The workbook export of the sheets for the node; the workbook handed over.
    QString Export(const QList<int>& sheets, long node)
    {
        ExportShown(sheets, node);
        // When nothing was handed over this gives an empty path instead of reading past the end of
        // the list.
        return m_opened.value(0);
    }
    QStringList Import(const QString& file, int importMode = -1)
    {
        CTrWizPrenChoice choice;
        choice.direction = 1;
        choice.importFile = file;
        return RunCommand(choice, importMode);
    }

    // The fixture's rows: code, name, count, date, date and time, amount, flag, unit; NULL as "-".
    QStringList Values()
    {
        CRsZkHodnoty rows(&ZyrDb());
        rows.Initialize();
        // The unit lookup has to be marked before the unused ones are removed, because each line
        // below ends with the unit's code read through it.
        rows.m_pMJ->SetUsed();
        rows.RemoveUnusedLookups();
        rows.SetFilter(QStringLiteral("ZkHodnoty.nUzlu = 1"));
        rows.SetSort(QStringLiteral("KodZk"));
        QStringList lines;
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed open is only
        // reported, and the IsOpen test in the loop then leaves the list empty.
        EXPECT_TRUE(rows.Open());
        for (; rows.IsOpen() && !rows.IsEOF(); rows.MoveNextRow()) {
            const auto date = [](const CZyrDateTime& d, bool dateOnly) {
                return d.IsNullDate() ? QStringLiteral("-") : d.Format(dateOnly);
            };
            // R1 of the fixture reads as R1|První|5|15.1.2024|5.3.2024 14:30:00|1.5|A|ks. A name
            // over 20 characters is shown by its length, so one of 255 reads <255>. An empty name
            // or unit stays empty; the dash stands for a missing count, date or amount.
            lines << QStringList{rows.m_strKod,
                                 rows.m_strJmeno.size() > 20 ? QStringLiteral("<%1>").arg(rows.m_strJmeno.size())
                                                             : rows.m_strJmeno,
                                 rows.m_nPocet == kPseudoNullLong ? QStringLiteral("-")
                                                                  : QString::number(rows.m_nPocet),
                                 date(rows.m_datum, true),
                                 date(rows.m_cas, false),
                                 rows.m_strCastka.isEmpty() ? QStringLiteral("-") : rows.m_strCastka,
                                 rows.m_strJe,
                                 rows.m_pMJ->m_strIdeMJ}
                         .join(u'|');
        }
        return lines;
    }
    QStringList Units()
    {
        // NOVA is asked for by its code as well, so it would be found whatever key an import had
        // given it.
        return Rows(QStringLiteral("SELECT IdeMJ, NazMJ, JeZruseno FROM MJ WHERE nMJ >= 900 OR IdeMJ = 'NOVA' "
                                   "ORDER BY IdeMJ"));
    }

    static CZyrWorksheet* SheetOf(CZyrWorkbook& book, const QString& name)
    {
        // The sheet stays owned by the workbook, so the returned pointer is good only as long as
        // the book lives.
        for (const auto& sheet : book.m_sheets) {
            if (sheet->m_strName == name)
                return sheet.get();
        }
        return nullptr;
    }
    static void TypeRow(CZyrWorksheet& sheet, int row, const QStringList& entries)
    {
        // Sheet columns count from 1 and list entries from 0: the fourth entry, index 3, goes to
        // column 4. Empty entries are entered too, which keeps later ones in their columns.
        for (qsizetype i = 0; i < entries.size(); ++i)
            sheet.Enter(row, int(i) + 1, entries[i]);
    }
    QString Saved(const CZyrWorkbook& book, const QString& name)
    {
        const QString path = m_folder.filePath(name);
        EXPECT_TRUE(CZyrWorkbookXlsx::Write(book, path));
        return path;
    }
    // A workbook of the sheets, saved under the name.
    QString Book(const QString& name, const QList<STypedSheet>& sheets)
    {
        CZyrWorkbook book;
        for (const STypedSheet& typed : sheets) {
            book.m_sheets.push_back(std::make_unique<CZyrWorksheet>(typed.name));
            TypeRow(*book.m_sheets.back(), 1, typed.header);
            for (qsizetype r = 0; r < typed.rows.size(); ++r)
                TypeRow(*book.m_sheets.back(), int(r) + 2, typed.rows[r]);
        }
        return Saved(book, name);
    }
    QString Book(const QString& name, const QString& sheet, const QStringList& header, const QList<QStringList>& rows)
    {
        return Book(name, {{.name = sheet, .header = header, .rows = rows}});
    }
    // The sheet's cells row by row (empty cells as ""), the header included.
    static QList<QStringList> Cells(const CZyrWorksheet& sheet, int columns)
    {
        QList<QStringList> rows;
        // The listing ends at the first row without a cell in column 1, so rows below such a gap
        // are not returned.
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
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened gives empty bytes, and the failure then shows in whatever
        // uses them.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The workbook as the office suite keeps it, saved under the name.
    QString Converted(const QString& exported, const QString& name)
    {
        QString error;
        const std::optional<QByteArray> converted =
            CZyrOfficeConverter::Convert(ReadFile(exported), QStringLiteral("xlsx"), QStringLiteral("xlsx"), error);
        EXPECT_TRUE(converted) << error.toStdString();
        const QString file = m_folder.filePath(name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        // A failed conversion has already been reported and leaves an empty file. The file is
        // closed when the method returns, so the caller can read it at once.
        out.write(converted.value_or(QByteArray()));
        return file;
    }

    QStringList m_opened;
    // The folder and the workbooks saved in it are removed when the fixture is destroyed.
    QTemporaryDir m_folder;
};
