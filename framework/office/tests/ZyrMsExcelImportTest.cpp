/*
 * Edits exported or hand-typed workbooks of regions ("Kraje") and municipalities ("Obce"), imports
 * them, and checks what the import returned, stored, asked and handed over to be opened. A
 * workbook is built in memory, saved into a temporary folder and given by its path to RunOn,
 * except in the command test, which drives the exchange itself inside a transaction. Message
 * boxes, opened paths and database rows live in the fixture and outlast a run, so a test that
 * loops over cases calls ResetRows and clears what it is about to compare. Scripted answers and
 * m_configure must be set before the run they are meant for.
 */
#include "ExchangeTestSupport.h"
#include "framework/data/transaction/ZyrTransaction.h"

#include <deque>

namespace {
namespace ZYR_UNITY_ID {

using ZyrMsExcelImportTest = ExchangeTest;

// Ends the text of a question about a failed row. A failure that stops the import carries the row
// error without it, which is how the expectations below tell the two apart.
const QString kContinue = QStringLiteral("\n\nPokračovat v importu záznamů ?");

// Builds the expected message for a failed row, where row is the sheet's own number: the captions
// are row 1, so the first record is row 2. The text is appended after both arg() calls, so a
// percent sign in it is never taken for a placeholder. The sheet name is read as Latin-1, which
// suits the plain names used here.
QString RowError(int row, const char* sheet, const QString& text)
{
    return QStringLiteral("Při zpracování řádku '%1' listu '%2' se vyskytla chyba: \n\n")
               .arg(row)
               .arg(QLatin1String(sheet)) +
           text;
}

// The same edited workbook goes through both file formats and must give the same rows, questions,
// protocol and marks. Refused rows are spread among good ones to show that each is judged alone.
TEST_P(ZyrMsExcelImportTest, AnExportEditedByTheOfficeSuiteImportsAsXlsxAndAsXlsWithMarksQuestionsAndProtocol)
{
    // Both formats, xlsx included, are written by CZyrOfficeConverter below, so nothing here can
    // run without the suite.
    SKIP_WITHOUT_OFFICE_SUITE();
    QTemporaryDir folder;
    CZyrWorkbook book = Exported({kTableKraje, kTableObce});
    CZyrWorksheet& kraje = Sheet(book, QStringLiteral("Kraje"));
    // A changed value, a new row, a row without its code (no condition) and a row whose
    // population is no number.
    kraje.Enter(2, 3, QStringLiteral("1357000"));
    // The fourth cell is typed with a decimal comma: 5430,3 is expected in the database as 543030,
    // a hundred times the typed value.
    TypeRow(kraje, 5, {"CZ080", "Moravskoslezský", "1190000", "5430,3"});
    TypeRow(kraje, 6, {"", "Bez kódu", "5"});
    TypeRow(kraje, 7, {"CZ064", "Jihomoravský", "mnoho"});
    CZyrWorksheet& obce = Sheet(book, QStringLiteral("Obce"));
    // Found by its code; and a new one.
    obce.Enter(3, 2, QStringLiteral("Praha hlavní město"));
    // The leading apostrophe keeps the code a text, as in a spreadsheet's input line; the stored
    // code is 599999 without it.
    TypeRow(obce, 4, {"'599999", "Nová Ves", "CZ080"});
    const QString edited = Saved(book, folder.path(), QStringLiteral("upraveny.xlsx"));

    // Kraje has data in rows 2 to 7, six rows, of which 6 and 7 fail, hence 4 of 6. Obce has rows
    // 2 to 4 and loses none. The opening words with the file name are added in the loop, since the
    // name differs by format.
    const QString expectedProtocol = QStringLiteral("bylo načteno:\n\nList: 'Kraje' počet řádků: 4 z 6\n"
                                                    "List: 'Obce' počet řádků: 3 z 3\n");
    // CZ010 shows the changed population and CZ080 is new, its closing A not being among the four
    // typed cells. CZ064 from row 7 must be absent, as its row failed as a whole.
    const QStringList expectedKraje = {"CZ010|Praha|1357000|49621|A", "CZ020|Středočeský|1400000|1092850|A",
                                       "CZ080|Moravskoslezský|1190000|543030|A", "CZ099|Zrušený|0|<NULL>|N"};
    const QStringList expectedObce = {"500054|Akát|CZ020", "554782|Praha hlavní město|CZ010", "599999|Nová Ves|CZ080"};
    for (const QString& format : {QStringLiteral("xlsx"), QStringLiteral("xls")}) {
        SCOPED_TRACE(format.toStdString());
        // The first format's import has already changed the tables; without the reset the second
        // would find CZ080 and 599999 present and prove nothing about adding them.
        ResetRows();
        Messages().m_boxes.clear();
        m_opened.clear();
        QString error;
        // The input is read from the edited file for each format, so the xls is not made from the
        // converted xlsx.
        const std::optional<QByteArray> converted =
            CZyrOfficeConverter::Convert(ReadAll(edited), QStringLiteral("xlsx"), format, error);
        ASSERT_TRUE(converted) << error.toStdString();
        const QString file = folder.filePath(QStringLiteral("sada.") + format);
        WriteAll(file, *converted);

        // An empty result means that the import ran to its end. Refused rows do not make it a
        // failure as long as the questions about them are not answered No, and no answer is
        // scripted here.
        EXPECT_EQ(RunOn(file), QString());
        EXPECT_EQ(m_strProtocol, QStringLiteral("Ze souboru '") + file + QStringLiteral("' ") + expectedProtocol);
        EXPECT_EQ(Kraje(), expectedKraje);
        EXPECT_EQ(Obce(), expectedObce);
        // One question for each failed row, in sheet order. The row without a code is refused for
        // its missing key, the other for a value that cannot be converted.
        EXPECT_EQ(
            Questions(),
            QStringList({RowError(6, "Kraje", "Nejsou zadány údaje jednoznačně identifikující záznam !") + kContinue,
                         RowError(7, "Kraje", "Počet obyvatel 'mnoho' není celé číslo !") + kContinue}));
        // The incomplete import shows the source with the failed rows marked right of the data.
        ASSERT_EQ(m_opened.size(), 1);
        // Entry i of the list is sheet row i + 1, so rows[4] is row 5. The sheet has four columns,
        // which puts the asterisk in the fifth and the reason in the sixth; the good row 5 ends
        // after its fourth value.
        const CZyrWorkbook marked = HandedOver(0);
        const QStringList rows = SheetRows(*SheetOf(marked, QStringLiteral("Kraje")));
        ASSERT_EQ(rows.size(), 7);
        EXPECT_EQ(rows[4], "CZ080|Moravskoslezský|1190000|5430,3");
        EXPECT_EQ(rows[5], "|Bez kódu|5||*|Nejsou zadány údaje jednoznačně identifikující záznam !");
        EXPECT_EQ(rows[6], "CZ064|Jihomoravský|mnoho||*|Počet obyvatel 'mnoho' není celé číslo !");
    }
}

// Two runs that must offer no workbook: one ended by the user at a refused row, one in which every
// row was taken.
TEST_P(ZyrMsExcelImportTest, AnAnswerNoEndsTheImportAndACompleteImportShowsNothing)
{
    QTemporaryDir folder;
    CZyrWorkbook book = Exported({kTableKraje});
    // Row 5 has no code and is refused. Row 6 is valid on purpose: if the import read on after the
    // No, it would appear in the database.
    TypeRow(Sheet(book, QStringLiteral("Kraje")), 5, {"", "Bez kódu"});
    TypeRow(Sheet(book, QStringLiteral("Kraje")), 6, {"CZ080", "Moravskoslezský"});
    const QString file = Saved(book, folder.path(), QStringLiteral("ne.xlsx"));
    Messages().m_answers = {EZyrAnswer::No};
    EXPECT_EQ(RunOn(file), QStringLiteral("Import předčasně ukončen uživatelem !"));
    // Three regions are stored before the import, so a count of 4 would mean that CZ080 had been
    // added.
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM ZkKraj")), QStringList({"3"})) << "row 6 was never read";
    EXPECT_EQ(Questions().size(), 1u) << "the refused row is asked about once";
    EXPECT_TRUE(m_opened.isEmpty()) << "the user's own file, left unchanged, is not offered as a result";

    m_opened.clear();
    CZyrWorkbook complete = Exported({kTableKraje});
    // Row 2 is the region CZ010 and column 2 its name; the last query looks for this change to
    // prove that the complete import did store something.
    Sheet(complete, QStringLiteral("Kraje")).Enter(2, 2, QStringLiteral("Hlavní město Praha"));
    EXPECT_EQ(RunOn(Saved(complete, folder.path(), QStringLiteral("vse.xlsx"))), QString());
    EXPECT_TRUE(m_opened.isEmpty()) << "a complete import quits the spreadsheet";
    EXPECT_EQ(Rows(QStringLiteral("SELECT NazZkKraj FROM ZkKraj WHERE KodZkKraj = 'CZ010'")),
              QStringList({"Hlavní město Praha"}));
}

// The import as a command runs it: the command's failure comes first, and only then the workbook the import marked,
// as a copy; the user's own file, left unchanged, is never offered as if the program had written it.
TEST_P(ZyrMsExcelImportTest, AFailedImportCommandTellsItsFailureBeforeItOffersTheMarkedCopy)
{
    // Runs a given function as the body of a transaction. Exec returns true whenever the function
    // returns, so the false expected from Execute has its cause inside the import and not in this
    // class.
    class CTrImport : public CZyrTransaction
    {
    public:
        explicit CTrImport(std::function<void()> run) : CZyrTransaction(nullptr, false), m_run(std::move(run)) {}
        bool Exec() override
        {
            m_run();
            return true;
        }

    private:
        std::function<void()> m_run;
    };
    // Start of the box shown when the opener reports failure; the path of the copy follows it.
    const QString notOpened = QStringLiteral("Sešit se nepodařilo otevřít v kancelářském programu. Je uložen v "
                                             "souboru:\n");
    const QString failure = QStringLiteral("Buňku 'A4' v listu 'Obce' je nutné vyplnit !");
    QTemporaryDir folder;
    const struct
    {
        const char* name;
        // Adds a region without a code in row 5 of Kraje. That sheet is read before Obce, so a
        // mark already exists when Obce fails on its empty cell.
        bool refusedRegion;
        std::deque<EZyrAnswer> answers;
        // Expected boxes in the order shown. Each is compared as the beginning of the real text,
        // because the last one may go on with a path that the test cannot know beforehand.
        QStringList boxes;
    } cases[] = {
        {"nothing marked: the failure alone", false, {}, {failure}},
        {"a refused region marked: the failure, then the marked copy",
         true,
         {EZyrAnswer::Yes},
         {RowError(5, "Kraje", "Nejsou zadány údaje jednoznačně identifikující záznam !") + kContinue, failure,
          notOpened}},
        {"No to the refused region: its question once, then the end",
         true,
         {EZyrAnswer::No},
         {RowError(5, "Kraje", "Nejsou zadány údaje jednoznačně identifikující záznam !") + kContinue,
          QStringLiteral("Import předčasně ukončen uživatelem !")}},
    };
    // Exported before the loop, while the tables still hold their starting rows; imports inside
    // the loop may change them.
    const CZyrWorkbook exported = Exported({kTableKraje, kTableObce});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CZyrWorkbook book;
        // Saving and reading back gives each case a workbook of its own, so the edits of one case
        // do not carry into the next.
        ASSERT_TRUE(CZyrWorkbookXlsx::Read(Saved(exported, folder.path(), QStringLiteral("kopie.xlsx")), book));
        if (c.refusedRegion)
            TypeRow(Sheet(book, QStringLiteral("Kraje")), 5, {"", "Bez kódu", "5"});
        // The first two municipalities fill rows 2 and 3, so this row is the fourth and its empty
        // code is cell A4 of the expected failure. With the answer No the import ends in Kraje and
        // never gets to it.
        TypeRow(Sheet(book, QStringLiteral("Obce")), 4, {"", "Bez kódu", "CZ020"});
        const QString file = Saved(book, folder.path(), QStringLiteral("vstup.xlsx"));
        ResetRows();
        Messages().m_boxes.clear();
        Messages().m_answers = c.answers;
        QStringList offered;
        // Returning false makes the program tell where the copy is stored. That box turns the
        // moment of the offer into something the order of boxes can show.
        CZyrMsExcel::SetDefaultOpener([&offered](const QString& path) {
            offered << path;
            return false;
        });
        // The exchange is created inside the function and destroyed on leaving it, before Execute
        // returns. The copy must still be offered afterwards, behind the failure.
        CTrImport command([&] {
            std::unique_ptr<CZkExchange> exchange = NewExchange();
            exchange->SetImport(true);
            exchange->SetFileName(file);
            exchange->Run();
        });
        EXPECT_FALSE(command.Execute());
        QStringList boxes;
        for (const CScriptedMessages::Box& box : Messages().m_boxes)
            boxes << box.text;
        // Has to stop the test on a mismatch, since the loop below indexes the expected list by
        // the number of real boxes.
        ASSERT_EQ(boxes.size(), c.boxes.size()) << boxes.join(u'|').toStdString();
        for (qsizetype i = 0; i < boxes.size(); ++i)
            EXPECT_TRUE(boxes[i].startsWith(c.boxes[i])) << boxes[i].toStdString();
        EXPECT_FALSE(offered.contains(file)) << "the user's own file is no result";
        // Any path offered must close the last box. In the cases that expect no copy the last box
        // names no path, so an unexpected offer would fail here.
        for (const QString& path : offered) {
            EXPECT_TRUE(boxes.last().endsWith(path));
            QFile::remove(path);
        }
    }
}

// Each case spoils the workbook in one way. Besides the failure text, the population of CZ010
// tells how far the import got before it stopped.
TEST_P(ZyrMsExcelImportTest, TheSheetsHeaderAndMandatoryCellsDecideBeforeAnyRowIsStored)
{
    QTemporaryDir folder;
    struct Case
    {
        const char* name;
        std::function<void(CZyrWorkbook&)> edit;
        // The table that must be in the file, or -1 when none is demanded.
        int required;
        // A %1 stands for the path of the imported file, known only once the case has been saved.
        QString failure;
    };
    // Names are expected to match exactly: a lower-case "kód obce", a sheet called "obce" and
    // "Kraje " with a trailing space all count as not found.
    const Case cases[] = {
        {.name = "a filled row with an empty mandatory cell stops the table",
         .edit =
             [](CZyrWorkbook& b) {
                 TypeRow(Sheet(b, QStringLiteral("Obce")), 4, {"", "Bez kódu", "CZ020"});
             },
         .required = -1,
         .failure = QStringLiteral("Buňku 'A4' v listu 'Obce' je nutné vyplnit !")},
        {.name = "a missing mandatory caption",
         .edit = [](CZyrWorkbook& b) { Sheet(b, QStringLiteral("Obce")).Enter(1, 1, QStringLiteral("kód obce")); },
         .required = -1,
         .failure = QStringLiteral("List se jménem: 'Obce' neobsahuje povinný sloupec s názvem 'Kód obce' !")},
        {.name = "a sheet with no data row",
         .edit =
             [](CZyrWorkbook& b) {
                 // Rows 2 and 3 are the two exported municipalities. Blanking them leaves the
                 // captions in place, so the sheet is recognised but has no data.
                 for (int row = 2; row <= 3; ++row)
                     TypeRow(Sheet(b, QStringLiteral("Obce")), row, {"", "", ""});
             },
         .required = -1,
         .failure = QStringLiteral("V listu se jménem: 'Obce' nebyla nalezena žádná data!")},
        {.name = "the required table is missing",
         .edit = [](CZyrWorkbook& b) { Sheet(b, QStringLiteral("Obce")).m_strName = QStringLiteral("obce"); },
         .required = kTableObce,
         .failure =
             QStringLiteral("V tabulce nebyl nalezen list se jménem: 'Obce' !\nNebyl vybrán správný XLS soubor !")},
        {.name = "no known sheet",
         .edit =
             [](CZyrWorkbook& b) {
                 Sheet(b, QStringLiteral("Obce")).m_strName = QStringLiteral("obce");
                 Sheet(b, QStringLiteral("Kraje")).m_strName = QStringLiteral("Kraje ");
             },
         .required = -1,
         .failure = QStringLiteral("V souboru '%1' nebyla pro import nalezena žádná standardizovaná tabulka !")},
    };
    const CZyrWorkbook exported = Exported({kTableKraje, kTableObce});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CZyrWorkbook book;
        ASSERT_TRUE(CZyrWorkbookXlsx::Read(Saved(exported, folder.path(), QStringLiteral("kopie.xlsx")), book));
        // Rows of regions that an import would change, read before the municipalities.
        Sheet(book, QStringLiteral("Kraje")).Enter(2, 3, QStringLiteral("1"));
        // The edit has to follow the change in Kraje: the last case renames that sheet, and it
        // could no longer be looked up by its name.
        c.edit(book);
        const QString file = Saved(book, folder.path(), QStringLiteral("chyba.xlsx"));
        ResetRows();
        // arg() is called just for the text with a placeholder; on a string without one Qt prints
        // a warning.
        EXPECT_EQ(RunOn(file, false, false, c.required), c.failure.contains(u'%') ? c.failure.arg(file) : c.failure);
        // With a required table missing or no known sheet the import ends before Kraje, so CZ010
        // keeps 1300000. In the other three cases Kraje is already stored when Obce fails, and the
        // value is 1.
        const bool stoppedEarly = c.required >= 0 || c.failure.contains(u'%');
        EXPECT_EQ(Rows(QStringLiteral("SELECT PocZkKraj FROM ZkKraj WHERE KodZkKraj = 'CZ010'")),
                  QStringList({stoppedEarly ? "1300000" : "1"}))
            << "the tables before the failing one stay imported; a required table is checked before any";
    }
}

// One hand-made sheet is imported under different table flags. Row 2 has a new code with a known
// name, row 3 an unknown region, row 4 nothing under a known caption, and row 5 is good again.
TEST_P(ZyrMsExcelImportTest, TheTablesFlagsDecideHowRowsAreFoundAddedAskedAboutAndCounted)
{
    QTemporaryDir folder;
    CZyrWorkbook book;
    CZyrWorksheet& obce = Sheet(book, QStringLiteral("Obce"));
    // A caption no column has, and one that differs in case, keep their places.
    TypeRow(obce, 1, {" Kód obce ", "Poznámka", "Název obce", "kraj", "Kraj"});
    TypeRow(obce, 2, {"'555555", "", "Praha", "", "CZ010"});
    TypeRow(obce, 3, {"'600001", "", "Nová", "", "XX"});
    // The texts stand under "Poznámka" and the lower-case "kraj", which are no columns of the
    // table, so for the import this row is empty. Where no empty rows are allowed it ends the
    // data, which gives 1 of 2: rows 2 and 3 read, row 3 failed.
    TypeRow(obce, 4, {"", "jen poznámka", "", "CZ080"});
    // Reached just in the last case, which passes over empty rows.
    TypeRow(obce, 5, {"'600002", "", "Druhá", "", "CZ010"});
    const QString file = Saved(book, folder.path(), QStringLiteral("obce.xlsx"));
    const QString stored = RowError(3, "Obce", "Neznámý kraj 'XX' !");
    // Row 3 also has the unknown region XX, yet this is the message expected when adding is not
    // allowed: the search for the record comes before the region is judged.
    const QString notFound =
        RowError(3, "Obce", "Nebyl nalezen jedinečný záznam v databázi, přidání nového záznamu není povoleno !");
    struct Case
    {
        const char* name;
        // As the cases show, SetFlags takes in turn: add without searching, refuse new records,
        // ask about a failed row, stop at the first failure, and the number of empty rows to pass
        // over.
        std::function<void(CZkObecTable&)> flags;
        QString failure = QString();
        QString protocol = QString();
        QStringList questions = {};
        QStringList rows = {};
        QString mark = QStringLiteral("Neznámý kraj 'XX' !");
    };
    // Code 555555 is not stored, but the name Praha is, under 554782. The record is found by name
    // and its code overwritten, so there are still two rows.
    const QStringList updatedByName = {"500054|Akát|CZ020", "555555|Praha|CZ010"};
    const Case cases[] = {
        {.name = "the name finds the record the code does not; the row left is asked about",
         .flags = [](CZkObecTable&) {},
         .protocol = "List: 'Obce' počet řádků: 1 z 2\n",
         .questions = {stored + kContinue},
         .rows = updatedByName},
        {.name = "without asking on storing errors",
         .flags = [](CZkObecTable& t) { t.SetFlags(false, false, false, false, 0); },
         .protocol = "List: 'Obce' počet řádků: 1 z 2\n",
         .rows = updatedByName},
        {.name = "the first failed row stops the import",
         .flags = [](CZkObecTable& t) { t.SetFlags(false, false, true, true, 0); },
         .failure = stored,
         .rows = updatedByName},
        {.name = "a row without its record fails when only updates are allowed",
         .flags = [](CZkObecTable& t) { t.SetFlags(false, true, true, false, 0); },
         .protocol = "List: 'Obce' počet řádků: 1 z 2\n",
         .questions = {notFound + kContinue},
         .rows = updatedByName,
         .mark = QStringLiteral("Nebyl nalezen jedinečný záznam v databázi, přidání nového záznamu není povoleno !")},
        {.name = "every row is added without a search",
         .flags = [](CZkObecTable& t) { t.SetFlags(true, false, false, false, 0); },
         .protocol = "List: 'Obce' počet řádků: 1 z 2\n",
         .rows = {"500054|Akát|CZ020", "554782|Praha|CZ010", "555555|Praha|CZ010"}},
        {.name = "two empty rows inside the data are passed over and counted as read",
         .flags = [](CZkObecTable& t) { t.SetFlags(false, false, false, false, 2); },
         .protocol = "List: 'Obce' počet řádků: 5 z 6\n",
         .rows = {"500054|Akát|CZ020", "555555|Praha|CZ010", "600002|Druhá|CZ010"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRows();
        Messages().m_boxes.clear();
        m_opened.clear();
        // Applied to the table during RunOn, so it must be set first. It replaces the flags of the
        // previous case.
        m_configure = c.flags;
        EXPECT_EQ(RunOn(file), c.failure);
        // The protocol is compared just for imports that ran to their end.
        if (c.failure.isEmpty()) {
            EXPECT_EQ(m_strProtocol,
                      QStringLiteral("Ze souboru '") + file + QStringLiteral("' bylo načteno:\n\n") + c.protocol);
        }
        EXPECT_EQ(Questions(), c.questions);
        // Row 2 stays stored even where row 3 stops the import, so rows are committed one by one.
        // In the last case the sheet's texts end in row 5, so the count of 6 takes in blank rows
        // past them.
        EXPECT_EQ(Obce(), c.rows);
        // The failed row carries the mark right of the sheet's five captions.
        ASSERT_EQ(m_opened.size(), 1);
        // Holds for the case that stops with a failure too: a marked row is enough for the
        // workbook to be handed over.
        const CZyrWorkbook marked = HandedOver(0);
        const CZyrWorksheet& sheet = *SheetOf(marked, QStringLiteral("Obce"));
        EXPECT_EQ(ZyrFormulaBarText(CellOf(sheet, QStringLiteral("F3"))), QStringLiteral("*"));
        EXPECT_EQ(ZyrFormulaBarText(CellOf(sheet, QStringLiteral("G3"))), c.mark);
    }
}

// A row is reported as its commit said: when the memo cannot read the committed row back, the row stands imported,
// the log names the failed read, and the memo reads the table again.
TEST_P(ZyrMsExcelImportTest, ACommittedRowStandsImportedWhenTheMemoCannotReadItBack)
{
    QTemporaryDir folder;
    CZyrWorkbook book;
    CZyrWorksheet& obce = Sheet(book, QStringLiteral("Obce"));
    TypeRow(obce, 1, {"Kód obce", "Název obce", "Kraj"});
    TypeRow(obce, 2, {"'600001", "Nová", "CZ010"});
    TypeRow(obce, 3, {"'600002", "Druhá", "CZ010"});
    const QString file = Saved(book, folder.path(), QStringLiteral("obce.xlsx"));
    m_configure = [this](CZkObecTable& table) {
        table.m_bMatchByCode = true;
        // The last row's transaction renames the column the memo reads, so that the read after its commit fails.
        table.m_afterRowStored = [this](CZkObecTable& stored) {
            // The rename waits for the last row, so 600001 is stored and read back with the column
            // still in place.
            if (stored.Value(0) == QStringLiteral("600002"))
                ZyrDb().ExecuteSQL(QStringLiteral("ALTER TABLE ZkObec RENAME COLUMN KodZkObec TO KodObce"));
        };
    };
    EXPECT_EQ(RunOn(file), QString());
    EXPECT_EQ(m_strProtocol, QStringLiteral("Ze souboru '") + file +
                                 QStringLiteral("' bylo načteno:\n\nList: 'Obce' počet řádků: 2 z 2\n"));
    EXPECT_EQ(Questions(), QStringList());
    // The query uses the new column name and so succeeds only if the rename was committed together
    // with the row.
    EXPECT_EQ(Rows(QStringLiteral("SELECT KodObce, NazZkObec FROM ZkObec ORDER BY KodObce")),
              (QStringList{"500054|Akát", "554782|Praha", "600001|Nová", "600002|Druhá"}));
    // Exactly one line: the first row was read back without trouble, and the failure for the
    // second is logged once.
    EXPECT_EQ(LogLines().filter(QStringLiteral("[CZyrMsExcelExchangeTable::TellCommittedRow]")).size(), 1)
        << LogLines().join(u'\n').toStdString();
}

// TEST_P merely defines the tests; without this line they would have no database to run on.
ZYR_INSTANTIATE_DATABASE_TESTS(ZyrMsExcelImportTest);

} // namespace ZYR_UNITY_ID
} // namespace
