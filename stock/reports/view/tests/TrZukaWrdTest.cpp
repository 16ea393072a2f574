/*
 * Fills the test database with three documents, has CTrZukaWrd write them in its layouts and
 * compares the result as text. Write runs a writer into the fixture's m_word; Tables, Widths,
 * Body, Header and PdfText then read the active document there, so a test calls Write first. Cell
 * texts are compared exactly on the model, while the PDF is only searched for a few phrases. The
 * address test calls a static function and writes no document.
 */
#include "stock/reports/view/TrZukaWrd.h"

#include "framework/office/ZyrMsWord.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "stock/reports/view/tests/WordPdfPages.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Dispatch order 300 "V-300" (order "VP-3", receipt order "NP-1") of the store operator "Sklady a.s."
// names persons Jan Novák and Eva Malá and items of 12.5 ks of R1 (Deka, parameter "Barva: modrá") and
// 12 ks of R2 (Stan); the branch is at Dlouhá 5, 11000 Praha. Protocol 301 names three persons and R1
// with an area of 6 and R2 without one. Document 302 has neither persons nor items.
class TrZukaWrdTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so it has
        // to be asked for here before the inserts run.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The parameter type is whichever row of Typy has the lowest number: it is renamed to
        // 'Barva', and the same number goes into AnZdrojePar row 40, which gives "Barva: modrá".
        // Typy must already hold a row for this.
        const QString type = Rows(u"SELECT MIN(nTypu) FROM Typy"_s).value(0);
        // The statements go from referenced to referring rows: unit 5, then Prostr 25 and 26 that
        // name it, then AnZdroje 1 and 2, then the documents, and last their persons and items. %N
        // becomes m_nOwnNode in a copy of the statement, since replace changes its string in
        // place.
        for (const QString& sql : {
                 u"UPDATE Typy SET NazTypu = 'Barva' WHERE nTypu = "_s + type,
                 u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %N, 'ks', 'N')"_s,
                 u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ) VALUES "
                 "(25, 'G-P-25', %N, 'Deka', 5), (26, 'G-P-26', %N, 'Stan', 5)"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr) VALUES "
                 "(1, 'G-A-1', %N, 1, 'R1', 25), (2, 'G-A-2', %N, 1, 'R2', 26)"_s,
                 u"INSERT INTO AnZdrojePar (nAnZdrojePar, gAnZdrojePar, nUzlu, nAnZdroje, nTypuPar, HodnParText) "
                 "VALUES (40, 'G-AP-40', %N, 1, "_s +
                     type + u", 'modrá')"_s,
                 u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, DatEvidDokl, "
                 "CisloJednaci, CisloJednaci2, CisloJednaci3, NazOrg1, NazOrgStrukt1, NazOrg2, NazOrgStrukt2, Ulice2, "
                 "PSC2, Misto2, NazOsoby3, NazFunkce3, DatZac, DatKon) VALUES "
                 "(300, 'G-D-300', %N, 7, 'V-300', {ts '2024-03-05 00:00:00'}, 'NP-1', 'OSS-1', 'VP-3', 'Úřad', "
                 "'Odbor', 'Sklady a.s.', 'Jih', 'Dlouhá 5', '11000', 'Praha', 'Petr Starý', 'ředitel', "
                 "{ts '2024-03-06 00:00:00'}, {ts '2024-03-07 14:30:00'}), "
                 "(301, 'G-D-301', %N, 6, 'P-301', {ts '2024-03-05 00:00:00'}, 'NP-1', 'OSS-1', NULL, 'Úřad', "
                 "'Odbor', 'Sklady a.s.', 'Jih', 'Dlouhá 5', '11000', 'Praha', NULL, NULL, "
                 "{ts '2024-03-06 00:00:00'}, {ts '2024-03-07 14:30:00'}), "
                 "(302, 'G-D-302', %N, 6, 'P-302', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                 "NULL, NULL, NULL, NULL, NULL)"_s,
                 u"INSERT INTO EvidDoklOsoby (nEvidDoklOsoby, gEvidDoklOsoby, nUzlu, nEvidDokl, NazOsoby, IdeOsoby) "
                 "VALUES (110, 'G-EO-110', %N, 300, 'Jan Novák', '11'), (111, 'G-EO-111', %N, 300, 'Eva Malá', '12'), "
                 "(112, 'G-EO-112', %N, 301, 'Jan Novák', '11'), (113, 'G-EO-113', %N, 301, 'Eva Malá', NULL), "
                 "(114, 'G-EO-114', %N, 301, NULL, '14')"_s,
                 u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno, "
                 "Plocha) VALUES (200, 'G-I-200', %N, 300, 1, 0, 12.5, NULL), (201, 'G-I-201', %N, 300, 2, 0, 12, "
                 "NULL), "
                 "(202, 'G-I-202', %N, 301, 1, 1, 1, 6), (203, 'G-I-203', %N, 301, 2, 1, 2, NULL)"_s,
             })
            Db().ExecuteSQL(QString(sql).replace(u"%N"_s, QString::number(m_nOwnNode)));
    }

    // Writes the document in the layout; false with the error reported.
    bool Write(long document, void (CTrZukaWrd::*set)(long))
    {
        CTrZukaWrd writer(static_cast<QObject*>(nullptr));
        // The document goes into the fixture's object, so the helpers can still read it after the
        // local writer is destroyed.
        writer.SetMsWord(&m_word);
        (writer.*set)(document);
        writer.SetQuiet();
        // ADD_FAILURE records the error but does not stop the test; the callers wrap Write in
        // ASSERT_TRUE so that they do not go on to read a document that was not written.
        if (!writer.Execute()) {
            ADD_FAILURE() << writer.GetErrorText().toStdString();
            return false;
        }
        return true;
    }
    // Reads whichever document is active at the call, so after a second Write in one test the
    // helpers show the newer one.
    const CZyrDocModel& Model() { return m_word.GetActiveDocument().model; }
    // The tables of the body, each row as its cells' texts joined by '|'.
    std::vector<QStringList> Tables()
    {
        std::vector<QStringList> tables;
        for (const CZyrDocBlock& block : Model().m_sections.front().body) {
            const auto* table = std::get_if<CZyrDocTable>(&block);
            if (!table)
                continue;
            QStringList rows;
            for (const CZyrDocRow& row : table->rows) {
                QStringList cells;
                for (const CZyrDocCell& cell : row.cells) {
                    QStringList paragraphs;
                    // Empty paragraphs stay visible in the joined text: two empty ones, a line and
                    // "podpis ukladatele" read as "//---/podpis ukladatele".
                    for (const CZyrDocParagraph& paragraph : cell.paragraphs) {
                        QString text;
                        for (const CZyrDocInline& run : paragraph.inlines)
                            text += run.strText;
                        paragraphs << text;
                    }
                    cells << paragraphs.join(u'/');
                }
                rows << cells.join(u'|');
            }
            tables.push_back(rows);
        }
        return tables;
    }
    // The widths of the first row of each table of the body, in cm rounded to tenths.
    std::vector<QStringList> Widths()
    {
        std::vector<QStringList> widths;
        for (const CZyrDocBlock& block : Model().m_sections.front().body)
            if (const auto* table = std::get_if<CZyrDocTable>(&block)) {
                // For example, 113.4 points are about 4.0005 cm; scaled by 10 and rounded that is
                // 40, then 4.0, which number() prints as "4".
                QStringList row;
                for (const CZyrDocCell& cell : table->rows.front().cells)
                    row << QString::number(qRound(cell.dWidth / kZyrPointsPerCm * 10) / 10.0);
                widths.push_back(row);
            }
        return widths;
    }
    QString Body() { return ZyrDocStoryText(Model().m_sections.front().body); }
    QString Header()
    {
        const CZyrDocSection& section = Model().m_sections.front();
        return section.header ? ZyrDocStoryText(*section.header) : QString();
    }
    QString PdfText(const QString& name) { return WordPdfPages(Model(), m_folder.path(), name).join(u' '); }

    QTemporaryDir m_folder;
    CZyrMsWord m_word;
};

TEST_P(TrZukaWrdTest, ADispatchOrderShowsItsPersonsItemsAndTheReceiptOrderItComesFrom)
{
    // Append keeps the settings already in the file, and the leading line break lets [Zuka] start
    // on its own line. The file is closed before Write so that the new lines are on disk when the
    // writer runs.
    QFile settings(SettingsPath());
    ASSERT_TRUE(settings.open(QIODevice::Append));
    settings.write("\r\n[Zuka]\r\nNazOdboru=Odbor logistiky\r\n");
    settings.close();
    ASSERT_TRUE(Write(300, &CTrZukaWrd::SetVprik));
    const QString header = Header();
    EXPECT_TRUE(header.contains(u"(Logo TPKV) "_s)) << header.toStdString();
    // The department set in the settings stands under the operator.
    EXPECT_TRUE(header.contains(u"SKLADY A.S.\rOdbor logistiky"_s)) << header.toStdString();
    // The values come from DatEvidDokl, printed without leading zeros, IdeEvidDokl and
    // CisloJednaci3; \r separates paragraphs. The expectation stops before the page number.
    EXPECT_TRUE(header.contains(u"V Praze dne: 5.3.2024\rDoklad: V-300\rPříkaz: VP-3\rList č. "_s))
        << header.toStdString();
    EXPECT_TRUE(header.contains(u"VYSKLADŇOVACÍ PŘÍKAZ"_s)) << header.toStdString();
    const std::vector<QStringList> tables = Tables();
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[0],
              QStringList({u"Osoba|Os. čís.|Spojení|Zaměstnanec OJ OSS"_s, u"Jan Novák|11||"_s, u"Eva Malá|12||"_s}));
    // Quantity and unit share a cell, with a decimal comma and no padding: 12.5 gives "12,5 ks"
    // and 12 gives "12 ks". R2 has no AnZdrojePar row, so its last cell is empty.
    EXPECT_EQ(tables[1], QStringList({u"Id. čís.|Název zboží|Množství|Další údaje"_s, u"R1|Deka|12,5 ks|Barva: modrá"_s,
                                      u"R2|Stan|12 ks|"_s}));
    EXPECT_EQ(tables[2], QStringList({u"|Petr Starý/ředitel"_s}));
    const std::vector<QStringList> widths = Widths();
    // Both tables add up to 17 cm: 4 + 2 + 4 + 7 and 2 + 7 + 2 + 6.
    EXPECT_EQ(widths[0], QStringList({u"4"_s, u"2"_s, u"4"_s, u"7"_s}));
    EXPECT_EQ(widths[1], QStringList({u"2"_s, u"7"_s, u"2"_s, u"6"_s}));
    const QString body = Body();
    EXPECT_TRUE(body.contains(u"se sídlem: Dlouhá 5, 110 00 Praha,"_s)) << body.toStdString();
    EXPECT_TRUE(body.contains(u"naskladňovacího příkazu pod č.j.: NP-1"_s)) << body.toStdString();
    // DatZac is midnight and prints as 0:00 in this layout; the receipt protocol leaves the time
    // blank for the same value.
    EXPECT_TRUE(body.contains(u"je platný od: 6.3.2024 0:00 hod do: 7.3.2024 14:30 hod."_s)) << body.toStdString();
    const QString pdf = PdfText(u"zuka-vprik"_s);
    for (const QString& text : {u"VYSKLADŇOVACÍ PŘÍKAZ"_s, u"12,5 ks"_s, u"Jan Novák"_s, u"(Logo TPKV)"_s})
        EXPECT_TRUE(pdf.contains(text)) << text.toStdString() << " in " << pdf.toStdString();
}

TEST_P(TrZukaWrdTest, AReceiptProtocolSignsForEveryPersonAndShowsTheAreaRows)
{
    ASSERT_TRUE(Write(301, &CTrZukaWrd::SetNaskl));
    const QString header = Header();
    EXPECT_TRUE(header.contains(u"JIH"_s) && header.contains(u"Dlouhá 5, 110 00 Praha"_s) &&
                header.contains(u"(dále jen skladovatel)"_s) && header.contains(u"PROTOKOL O NASKLADNĚNÍ"_s))
        << header.toStdString();
    const QString body = Body();
    // Person rows 112 to 114 in order, the later ones behind three tabs in place of the label.
    // Without a number the name stands alone, and without a name the number does.
    EXPECT_TRUE(body.contains(u"Za ukladatele:\tJan Novák, os. čís.: 11\r\t\t\tEva Malá\r\t\t\tos. čís.: 14\r"_s))
        << body.toStdString();
    // Midnight in DatZac gives no time, hence the two spaces before "hod.", while the 14:30 of
    // DatKon is printed.
    EXPECT_TRUE(body.contains(u"Datum a čas zahájení naskladnění:\t6.3.2024 v  hod.\r"_s)) << body.toStdString();
    EXPECT_TRUE(body.contains(u"Datum a čas ukončení naskladnění:\t7.3.2024 v 14:30 hod.\r"_s)) << body.toStdString();
    const std::vector<QStringList> tables = Tables();
    ASSERT_EQ(tables.size(), 3u);
    // Each item has a table of its own, with two heading rows and then two rows for the item,
    // quantity and area. Quantity and unit have separate cells here.
    EXPECT_EQ(tables[0], QStringList({u"Čís. pol.|Název zboží|Množství|MJ|Další údaje"_s, u"||Plocha||Typ skladu"_s,
                                      u"R1|Deka|1|ks|Barva: modrá"_s, u"||6|m2|"_s}));
    // The area row of R2: its Plocha is NULL, so the number is missing but "m2" stays. If the row
    // did not exist, value() would give an empty string and the check would fail without an
    // out-of-range access.
    EXPECT_EQ(tables[1].value(3), u"|||m2|"_s);
    const QString line(35, u'-');
    // Three persons give three rows; the store's own signature stands only in the first.
    EXPECT_EQ(tables[2],
              QStringList({line + u"/podpis skladovatele||"_s + line + u"/podpis ukladatele"_s,
                           u"||//"_s + line + u"/podpis ukladatele"_s, u"||//"_s + line + u"/podpis ukladatele"_s}));
    const QString pdf = PdfText(u"zuka-naskl"_s);
    for (const QString& text : {u"PROTOKOL O NASKLADNĚNÍ"_s, u"podpis ukladatele"_s, u"podpis skladovatele"_s})
        EXPECT_TRUE(pdf.contains(text)) << text.toStdString() << " in " << pdf.toStdString();
}

TEST_P(TrZukaWrdTest, ADocumentWithoutPersonsAndItemsKeepsTheHeadersAndOneSignatureRow)
{
    ASSERT_TRUE(Write(302, &CTrZukaWrd::SetNaskl));
    std::vector<QStringList> tables = Tables();
    // No items means no item table, which leaves the signature table alone; without persons its
    // right cell is empty.
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0], QStringList({QString(35, u'-') + u"/podpis skladovatele||"_s}));
    // The same document in another layout, which keeps the person table with just its heading row.
    ASSERT_TRUE(Write(302, &CTrZukaWrd::SetPvst));
    tables = Tables();
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0], QStringList({u"Osoba|Os. čís.|Spojení|Zaměstnanec OJ OSS"_s}));
}

TEST_P(TrZukaWrdTest, AnAddressSplitsAFiveCharacterPostalCodeOnly)
{
    struct Case
    {
        const char16_t* place;
        const char16_t* code;
        const char16_t* street;
        const char16_t* address;
    };
    // Five characters are split three and two, so 11000 becomes "110 00", while four or six stay
    // whole. The rows with empty parts check the separators: no comma without a street or after a
    // street alone, and no stray space without a code.
    const Case cases[] = {
        {u"Praha", u"11000", u"Dlouhá 5", u"Dlouhá 5, 110 00 Praha"},
        {u"Praha", u"1100", u"Dlouhá 5", u"Dlouhá 5, 1100 Praha"},
        {u"Praha", u"110000", u"", u"110000 Praha"},
        {u"", u"", u"Dlouhá 5", u"Dlouhá 5"},
        {u"Praha", u"", u"", u"Praha"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTrZukaWrd::FormatAddress(QString::fromUtf16(c.place), QString::fromUtf16(c.code),
                                            QString::fromUtf16(c.street)),
                  QString::fromUtf16(c.address));
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrZukaWrdTest);

} // namespace ZYR_UNITY_ID
} // namespace
