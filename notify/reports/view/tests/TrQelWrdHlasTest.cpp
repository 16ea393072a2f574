/*
 * Runs the report command on a small set of database rows and checks the document it produces.
 * Write executes the command, saves the result as a docx file, reads that file back into m_read
 * and returns the body as short strings. These strings show cells, paragraphs, bold text and line
 * breaks, so one comparison covers content and order; widths, shading, borders, alignment and
 * fonts are checked on m_read afterwards. When asked, and when an office suite is present, the
 * file is also converted to PDF and its page edges are checked.
 */
#include "notify/reports/view/TrQelWrdHlas.h"

#include "framework/document/ZyrDocxReader.h"
#include "framework/document/ZyrDocxWriter.h"
#include "framework/document/ZyrOfficeConverter.h"
#include "framework/document/testkit/PdfMargins.h"
#include "framework/office/ZyrMsWord.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/organisations/RsSpoje.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The text of a cell: its paragraphs joined by "¶", bold runs in asterisks, line breaks as "↵".
QString CellText(const CZyrDocCell& cell)
{
    // A caption followed by a bold value in its own paragraph becomes "Hlásí: ¶*Krajský úřad*";
    // with an empty value only "Hlásí: ¶" is left.
    QStringList paragraphs;
    for (const CZyrDocParagraph& paragraph : cell.paragraphs) {
        QString text;
        for (const CZyrDocInline& item : paragraph.inlines) {
            // An empty bold run would otherwise show up as "**" and make the expected text depend
            // on runs nobody can see.
            if (item.strText.isEmpty())
                continue;
            QString run = item.strText;
            run.replace(u'\v', u'↵');
            text += item.format.bBold.value_or(false) ? u'*' + run + u'*' : run;
        }
        // Empty paragraphs are kept, so the blank ones around the report's name show as "¶" on
        // both sides of it.
        paragraphs << text;
    }
    return paragraphs.join(u'¶');
}

// Each table of the body as its rows, the cells joined by " | "; each paragraph with text as "P " and the text.
QStringList Blocks(const CZyrDocStory& body)
{
    // Paragraphs without text, such as spacers between tables, are dropped, so the expected lists
    // do not have to name them.
    QStringList blocks;
    for (const CZyrDocBlock& block : body) {
        if (const auto* table = std::get_if<CZyrDocTable>(&block)) {
            QStringList rows;
            for (const CZyrDocRow& row : table->rows) {
                QStringList cells;
                for (const CZyrDocCell& cell : row.cells)
                    cells << CellText(cell);
                rows << cells.join(u" | "_s);
            }
            blocks << u"T "_s + rows.join(u" / "_s);
        } else if (const QString text = std::get<CZyrDocParagraph>(block).Text(); !text.isEmpty()) {
            // A block that is not a table is taken as a paragraph; std::get would throw for a
            // further kind.
            blocks << u"P "_s + text;
        }
    }
    return blocks;
}

// The cell widths of a table's rows in millimetres, "30 110 40 / ...".
QString Widths(const CZyrDocTable& table)
{
    QStringList rows;
    for (const CZyrDocRow& row : table.rows) {
        QStringList cells;
        // Widths are stored in points. A cell of about 85.04 pt is 3.0 cm and gives 30; rounding
        // to whole millimetres absorbs the small loss from writing and reading the file.
        for (const CZyrDocCell& cell : row.cells)
            cells << QString::number(qRound(CZyrMsWord::PointsToCentimeters(cell.dWidth) * 10));
        rows << cells.join(u' ');
    }
    return rows.join(u" / "_s);
}

std::vector<const CZyrDocTable*> Tables(const CZyrDocStory& body)
{
    // The pointers lead into the given body and are good only until it changes, for m_read until
    // the next Write. Tables nested in cells are not collected.
    std::vector<const CZyrDocTable*> tables;
    for (const CZyrDocBlock& block : body)
        if (const auto* table = std::get_if<CZyrDocTable>(&block))
            tables.push_back(table);
    return tables;
}

// The own node's event "KS-12" of the measure "A10" "Povodeň na Labi"; the organisation 20 with a main
// telephone and e-mail and 21 with a fax only; the person 30 of 20 with an e-mail, 31 of 21 with a mobile
// and an e-mail. Report 1 of person 30 has the parts 2 "Doprava" (no parameters) and 1 "Stav vody" (a
// number, a text and a date); report 2 has no person, no situation time and no parts; report 3 is of
// person 31.
class TrQelWrdHlasTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // A skip or fatal failure in the base's SetUp returns only from that function, so it is
        // checked again here before any row is inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The keys of the contact types are looked up by their GUIDs and put into the contact rows
        // as %1 telephone, %2 e-mail, %3 fax and %4 mobile.
        const QString phone = QString::number(TypeKey(CRsSpoje::kTelefonGuid));
        const QString mail = QString::number(TypeKey(CRsSpoje::kEmailGuid));
        const QString fax = QString::number(TypeKey(CRsSpoje::kFaxGuid));
        const QString mobile = QString::number(TypeKey(CRsSpoje::kMobilGuid));
        // Rows that others refer to come first. Part 41 is inserted before part 40 and parameter
        // 51 before 50, so the right order in the document must come from PorHlasCast and
        // PorHlasPar and not from the order of insertion. The text "nepsat" in KomHlasCast must
        // not turn up in the document. The three parameters cover the kinds of KodSitPar: 0 with a
        // text, 1 with a number and 2 with a date.
        for (
            const QString& sql : {
                u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (20, 'G-O-20', 1, 'Krajský úřad'), "
                "(21, 'G-O-21', 1, 'Obec Lhota')"_s,
                u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, TitulPred, Jmeno, Prijmeni) VALUES "
                "(30, 'G-P-30', 1, 20, 'Ing.', 'Jan', 'Novák'), (31, 'G-P-31', 1, 21, NULL, 'Petr', 'Malý')"_s,
                u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOrg, nOsoby, nTypuSpoje, KodSpoje, JeHlavni) VALUES "
                "(1, 'G-S-1', 1, 20, NULL, %1, '475111222', 'A'), (2, 'G-S-2', 1, 20, NULL, %2, 'urad@kr.cz', 'A'), "
                "(3, 'G-S-3', 1, 21, NULL, %3, '475999000', 'A'), (4, 'G-S-4', 1, NULL, 30, %2, 'novak@kr.cz', 'A'), "
                "(5, 'G-S-5', 1, NULL, 31, %4, '603123456', 'A'), (6, 'G-S-6', 1, NULL, 31, %2, 'maly@lhota.cz', 'A')"_s
                    .arg(phone, mail, fax, mobile),
                u"INSERT INTO SitPar (nSitPar, gSitPar, nUzlu, NazSitPar, KodSitPar) VALUES "
                "(7, 'G-SP-7', 1, 'Hladina', 1), (8, 'G-SP-8', 1, 'Stav', 0), (9, 'G-SP-9', 1, 'Kulminace', 2)"_s,
                u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, IdeAnPrj, NazAnPrj, KodReseni) VALUES "
                "(110, 'G-A-110', 1, 'A10', 'Povodeň na Labi', 1)"_s,
                u"INSERT INTO Udal (nUdal, gUdal, nUzlu, nAnPrj, IdeEvidUdal) VALUES (10, 'G-E-10', 1, 110, 'KS-12')"_s,
                u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, nUdal, PorHlas, nOsobyHlas, IdeHlas, NazHlas, DatSit, "
                u"DatHlas, "
                "MistoHlas, KdoPredkl, KdoPrebir, KdoNavedomi, PoznHlas) VALUES "
                "(1, 'G-H-1', 1, 10, 3, 30, 'S01', 'Povodňové hlášení', {ts '2026-03-01 08:30:00'}, "
                "{ts '2026-03-01 09:15:00'}, 'Ústí nad Labem', 'Hejtman', 'HZS kraje', 'Obce', 'Voda stoupá'), "
                "(2, 'G-H-2', 1, 10, 4, NULL, 'S02', 'Bez osoby', NULL, {ts '2026-03-02 10:00:00'}, NULL, NULL, NULL, "
                "NULL, NULL), "
                "(3, 'G-H-3', 1, 10, 5, 31, 'S03', 'Z obce', {ts '2026-03-03 07:00:00'}, {ts '2026-03-03 07:30:00'}, "
                "NULL, NULL, NULL, NULL, NULL)"_s,
                u"INSERT INTO HlasCast (nHlasCast, gHlasCast, nUzlu, nHlas, PorHlasCast, NazHlasCast, KomHlasCast, "
                "PoznHlasCast) VALUES (41, 'G-C-41', 1, 1, 2, 'Doprava', 'nepsat', 'Uzavírky silnic'), "
                "(40, 'G-C-40', 1, 1, 1, 'Stav vody', 'nepsat', NULL)"_s,
                u"INSERT INTO HlasPar (nHlasPar, gHlasPar, nUzlu, nHlasCast, nSitPar, PorHlasPar, PoznHlasPar, "
                "HodnParNum, HodnParText, HodnParDat) VALUES "
                "(51, 'G-P-51', 1, 40, 8, 2, NULL, NULL, 'stoupá', NULL), "
                "(50, 'G-P-50', 1, 40, 7, 1, 'cm', 2.5, NULL, NULL), "
                "(52, 'G-P-52', 1, 40, 9, 3, NULL, NULL, NULL, {ts '2026-03-02 06:00:00'})"_s,
            })
            Exec(sql);
    }

    // Writes the report, reads the written file back and converts it to PDF; the blocks of its body.
    QStringList Write(long report, const QString& name)
    {
        // The command works on the fixture's own m_word, which lets the test reach the finished
        // document afterwards.
        CTrQelWrdHlas command(nullptr, report);
        command.SetMsWord(&m_word);
        m_bDone = command.Execute();
        m_strError = command.GetErrorText();
        // With no document there is nothing to read back; the caller sees an empty list and finds
        // the outcome in m_bDone and m_strError.
        if (m_word.GetDocuments().empty())
            return {};
        const QString path = m_folder.filePath(name + u".docx"_s);
        EXPECT_TRUE(CZyrDocxWriter::Write(m_word.GetActiveDocument().model, path));
        // The model has to be written to the file before Word is closed. A test may call Write
        // several times with the same m_word, so each run ends by closing it.
        m_word.Quit();
        QString error;
        // The checks use the document as read from the file, not the one in memory, so they also
        // cover the writer and the reader.
        EXPECT_TRUE(CZyrDocxReader::ReadFile(path, m_read, error)) << error.toStdString();
        RenderPdf(path, name);
        return Blocks(m_read.m_sections.front().body);
    }

    // The document as the office suite renders it: checked for what stands in a printer's unprintable edge, when the
    // case asks and the suite is there, and into QELZYR_GRAB_DIR for a look, when that is given.
    void RenderPdf(const QString& path, const QString& name)
    {
        // Nothing is converted unless a folder is given or the edge check is on. Without an office
        // suite the method returns quietly and the test goes on without the PDF check.
        const QString grab = qEnvironmentVariable("QELZYR_GRAB_DIR");
        if ((grab.isEmpty() && !m_bCheckEdge) || CZyrOfficeConverter::Program().isEmpty())
            return;
        QFile file(path);
        // A failed ASSERT leaves only this method; Write still goes on to return the blocks.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString error;
        const std::optional<QByteArray> pdf = CZyrOfficeConverter::Convert(file.readAll(), u"docx"_s, u"pdf"_s, error);
        ASSERT_TRUE(pdf.has_value()) << error.toStdString();
        // Without a folder for grabs the PDF goes to the temporary one and disappears with it.
        QFile out((grab.isEmpty() ? m_folder.path() : grab) + u'/' + name + u".pdf"_s);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(*pdf);
        // The file is closed before the margin check opens it by name, so that all buffered bytes
        // are on disk.
        out.close();
        if (m_bCheckEdge) {
            EXPECT_EQ(PdfMarginFaults(out.fileName(), kPrintableEdgeMm), QStringList());
        }
        // Page pictures at 70 dpi are only for looking at; the result is ignored, so a missing
        // pdftoppm does not fail the test.
        if (!grab.isEmpty())
            QProcess::execute(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"70"_s, out.fileName(), grab + u'/' + name});
    }

    QTemporaryDir m_folder;
    CZyrMsWord m_word;
    // Each Write replaces this model; pointers taken from it must not be kept across calls.
    CZyrDocModel m_read;
    // The written document is checked for what it prints in the edge.
    bool m_bCheckEdge = false;
    // The outcome of the last run, checked by the tests before or beside the content.
    bool m_bDone = false;
    QString m_strError;
};

TEST_P(TrQelWrdHlasTest, WritesTheHeaderTablesThePartsInOrderAndTheSignature)
{
    // Has to be set before Write, which does the rendering and the edge check within the call.
    m_bCheckEdge = true;
    const QStringList blocks = Write(1, u"hlaseni"_s);
    ASSERT_TRUE(m_bDone) << m_strError.toStdString();
    // Part 1 comes before part 2 although it was inserted later, and its parameters follow 1, 2,
    // 3. The number 2.5 appears with a decimal comma and the date value without its time. A part
    // without parameters still gets the table's heading and one blank row. Contacts stand on lines
    // of their own in the header, but are joined by commas in the signature.
    const QStringList expected = {
        u"T Č. hláš: *3* | ¶*Povodňové hlášení*¶ | Ident. šabl.: *S01*"_s,
        u"T Datum a čas situace: ¶*1.3.2026 8:30:00* | Datum a čas hlášení: ¶*1.3.2026 9:15:00* | "
        "Místo hlášení: ¶*Ústí nad Labem*"_s,
        u"T Hlásí: ¶*Krajský úřad* | Spojení na organizaci: ¶*Tel: 475111222↵Email: urad@kr.cz* | "
        "Kontaktní osoba: ¶*Ing. Jan Novák↵Email: novak@kr.cz* / Předkládá: ¶*Hejtman* | Přebírá: ¶*HZS kraje* | "
        "Na vědomí: ¶*Obce* / Poznámka k hlášení: ¶*Voda stoupá* | Počet listů: ¶Přílohy: "_s,
        u"T Název události: ¶*Povodeň na Labi* | Ident. události: ¶*A10* | Evid. č. kriz. sit.:¶*KS-12*"_s,
        u"T Část: *1* | *Stav vody* / Poznámka k části hlášení: ¶"_s,
        u"T *Poř.* | *Název situačního parametru* | *Vyplněná hodnota* | *Poznámka k sit. par.* / 1 | Hladina: | 2,5 | "
        "cm / 2 | Stav: | stoupá |  / 3 | Kulminace: | 2.3.2026 | "_s,
        u"T Část: *2* | *Doprava* / Poznámka k části hlášení: ¶*Uzavírky silnic*"_s,
        u"T *Poř.* | *Název situačního parametru* | *Vyplněná hodnota* | *Poznámka k sit. par.* /  |  |  | "_s,
        u"P Zpracoval: Ing. Jan Novák, Email: novak@kr.cz"_s,
        u"P Podpis:"_s,
    };
    EXPECT_EQ(blocks, expected);

    const std::vector<const CZyrDocTable*> tables = Tables(m_read.m_sections.front().body);
    // Four header tables, and for each of the two parts a heading table and a parameter table: 4 +
    // 2 * 2 = 8.
    ASSERT_EQ(tables.size(), 8u);
    // Each row adds up to 180 mm, for instance 30 + 110 + 40 or 120 + 60, so the tables line up at
    // both edges. The last entry is the heading of the first part; the parameter tables are not
    // measured.
    const QStringList widths = {u"30 110 40"_s, u"60 60 60"_s, u"60 60 60 / 60 60 60 / 120 60"_s, u"120 30 30"_s,
                                u"30 150 / 180"_s};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(Widths(*tables[i]), widths[i]) << i;
    // The first cell of the first, second and part tables is shaded, the others not; no row breaks across pages.
    const auto shading = [](const CZyrDocCell& cell) { return cell.paragraphs[0].format.nShading.value_or(0); };
    // Index 4 is the heading table of the first part. A cell with no shading set counts as 0.
    for (std::size_t i : {0u, 1u, 4u}) {
        EXPECT_EQ(shading(tables[i]->rows[0].cells[0]), 10) << i;
        for (std::size_t cell = 1; cell < tables[i]->rows[0].cells.size(); ++cell)
            EXPECT_EQ(shading(tables[i]->rows[0].cells[cell]), 0) << i;
    }
    // The note row of the part's heading table stays unshaded even in its first cell.
    EXPECT_EQ(shading(tables[4]->rows[1].cells[0]), 0);
    for (std::size_t i = 0; i < 5; ++i)
        for (const CZyrDocRow& row : tables[i]->rows) {
            EXPECT_FALSE(row.bAllowBreak) << i;
            for (const CZyrDocCell& cell : row.cells) {
                // A missing border reads as -1 and fails, so the top border must be set on every
                // cell of these five tables.
                EXPECT_EQ(cell.borders.nTop.value_or(-1), 6) << i;
            }
        }
    EXPECT_EQ(tables[0]->rows[0].cells[0].nVerticalAlign, 1);
    EXPECT_EQ(tables[1]->rows[0].cells[0].nVerticalAlign, 0);
    // Number, name and template centred; the texts of the other tables left.
    EXPECT_EQ(tables[0]->rows[0].cells[2].paragraphs[0].format.nAlignment.value_or(-1), 1);
    // This is the cell of the report's note. An alignment that is not set counts as left here,
    // whereas the centred cell above must state its own.
    EXPECT_EQ(tables[2]->rows[2].cells[0].paragraphs[0].format.nAlignment.value_or(0), 0);
    // Captions in 11 pt, the number and the name larger.
    const CZyrDocCell& number = tables[0]->rows[0].cells[0];
    // A run may leave its size to the paragraph's style, so the run's format is laid over the
    // resolved format of the style before the size is read.
    const auto size = [this](const CZyrDocParagraph& paragraph, const CZyrDocInline& item) {
        return item.format.Over(m_read.ResolvedCharFormat(paragraph.strStyle)).dSize;
    };
    EXPECT_EQ(size(number.paragraphs[0], number.paragraphs[0].inlines.front()), 11);
    // Caption and number share one paragraph, so its first run is the caption in 11 pt and its
    // last the number in 14 pt.
    EXPECT_EQ(size(number.paragraphs[0], number.paragraphs[0].inlines.back()), 14);
    // The name is the second paragraph of its cell, after an empty one.
    const CZyrDocParagraph& name = tables[0]->rows[0].cells[1].paragraphs[1];
    EXPECT_EQ(size(name, name.inlines.front()), 16);
    const CZyrDocParagraph& value = tables[2]->rows[0].cells[0].paragraphs[1];
    EXPECT_EQ(size(value, value.inlines.front()), 11);
    for (const CZyrDocParagraph* paragraph : ZyrDocParagraphs(m_read.m_sections.front().body))
        for (const CZyrDocInline& item : paragraph->inlines)
            if (!item.strText.isEmpty()) {
                // The font must be stated on each run that has text; one inherited from the style
                // would not be enough. Empty runs are passed over.
                EXPECT_EQ(item.format.strFont, u"Times New Roman"_s) << item.strText.toStdString();
            }
}

TEST_P(TrQelWrdHlasTest, AReportWithoutPersonOrPartsAndAnotherPersonsContactLines)
{
    // Report 2 has neither a person nor parts: the captions stay, the values are missing, and the
    // signature follows straight after the event table. Report 3 shows contact types that report 1
    // lacks, a fax and a mobile.
    const struct
    {
        const char* name;
        long report;
        // The third table and what follows it.
        QStringList blocks;
    } cases[] = {
        {"without a person the captions stand alone and nobody signs; an empty time is empty",
         2,
         {u"T Datum a čas situace: ¶ | Datum a čas hlášení: ¶*2.3.2026 10:00:00* | Místo hlášení: ¶"_s,
          u"T Hlásí: ¶ | Spojení na organizaci: ¶ | Kontaktní osoba: ¶ / Předkládá: ¶ | Přebírá: ¶ | Na vědomí: ¶ / "
          "Poznámka k hlášení: ¶ | Počet listů: ¶Přílohy: "_s,
          u"T Název události: ¶*Povodeň na Labi* | Ident. události: ¶*A10* | Evid. č. kriz. sit.:¶*KS-12*"_s,
          u"P Zpracoval: "_s, u"P Podpis:"_s}},
        {"a fax alone has no line feed before it; a mobile and an e-mail follow the name",
         3,
         {u"T Datum a čas situace: ¶*3.3.2026 7:00:00* | Datum a čas hlášení: ¶*3.3.2026 7:30:00* | "
          "Místo hlášení: ¶"_s,
          u"T Hlásí: ¶*Obec Lhota* | Spojení na organizaci: ¶*Fax: 475999000* | "
          "Kontaktní osoba: ¶*Petr Malý↵Mob: 603123456↵Email: maly@lhota.cz* / Předkládá: ¶ | Přebírá: ¶ | "
          "Na vědomí: ¶ / Poznámka k hlášení: ¶ | Počet listů: ¶Přílohy: "_s,
          u"T Název události: ¶*Povodeň na Labi* | Ident. události: ¶*A10* | Evid. č. kriz. sit.:¶*KS-12*"_s,
          u"P Zpracoval: Petr Malý, Mob: 603123456, Email: maly@lhota.cz"_s, u"P Podpis:"_s}},
    };
    for (const auto& c : cases) {
        // The case's name is added to each failure message, as both cases run through the same
        // lines.
        SCOPED_TRACE(c.name);
        const QStringList blocks = Write(c.report, QString::number(c.report));
        // A failure here ends the whole test, so a later case is not run.
        ASSERT_TRUE(m_bDone) << m_strError.toStdString();
        // The first block, the table with number, name and template, is left out; the comparison
        // starts at the table of times.
        EXPECT_EQ(blocks.mid(1), c.blocks);
    }
}

TEST_P(TrQelWrdHlasTest, AReportThatIsGoneGivesThePageSetUpAlone)
{
    // An unknown key is not an error: the command succeeds and leaves a document without content.
    // Write also returns an empty list when there is no document at all, so the checks of margin
    // and footer below prove that one was made.
    EXPECT_TRUE(Write(999, u"zadne"_s).isEmpty());
    EXPECT_TRUE(m_bDone) << m_strError.toStdString();
    const CZyrDocSection& section = m_read.m_sections.front();
    // The left margin is 1.5 cm, with a tolerance of 0.01 cm for rounding in the file.
    EXPECT_NEAR(CZyrMsWord::PointsToCentimeters(section.page.dLeft), 1.5, 1e-2);
    ASSERT_TRUE(section.footer.has_value());
    QStringList footer;
    for (const CZyrDocParagraph* paragraph : ZyrDocParagraphs(*section.footer))
        for (const CZyrDocInline& item : paragraph->inlines)
            footer << (item.eKind == CZyrDocInline::EKind::Field ? item.strFieldCode.trimmed() : item.strText);
    EXPECT_EQ(footer.join(u'|'), u"PAGE|/|NUMPAGES"_s);
    // A single paragraph mark is all the body holds.
    EXPECT_EQ(ZyrDocStoryText(section.body), u"\r"_s);
}

// Tests written with TEST_P run only for the parameters instantiated here.
ZYR_INSTANTIATE_DATABASE_TESTS(TrQelWrdHlasTest);

} // namespace ZYR_UNITY_ID
} // namespace
