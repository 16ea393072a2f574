/*
 * Imports measures from a Word table into TpOpa and checks the stored rows, the error texts and
 * the questions asked. A test describes the table as rows of ten texts, Write turns them into
 * TpOpa.docx in a temporary folder, and Run executes the import command there and keeps its error
 * text. Measures then reads the table in the order of the measure codes. The answer set in m_boxes
 * decides how an over-long text ends.
 */
#include "codelists/view/measures/TrTpOpaFromDoc.h"
#include "framework/document/ZyrDocxWriter.h"
#include "framework/document/ZyrOfficeConverter.h"
#include "framework/document/testkit/PackageFiles.h"
#include "framework/office/ZyrMsWord.h"
#include "product/entity/testkit/EntityTestSupport.h"

#include <QTemporaryDir>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using CRow = QStringList;

// The first paragraph is exactly 250 characters, 18 of text and 232 of x. The paragraph break
// becomes "; " on import, so the 48 y bring the whole to 300 and the text splits right at the
// limit of the first name.
const QString kDescription300 = u"Evakuace; obyvatel"_s + QString(250 - 18, u'x') + u"\r"_s + QString(48, u'y');

// Ten cells: group, number, description, who orders, authority, who cooperates, norms, state, NCRS, note.
CRow Row(const QString& group, const QString& number, const QString& description, const QString& norms = {})
{
    return {group, number, description, u"Hejtman"_s, u"KÚ"_s, u"HZS"_s, norms, u"NS"_s, u"N-1"_s, u"pozn."_s};
}

// A document whose first block is a table of the rows, each cell's "\r" a paragraph break.
CZyrDocModel TableDocument(const std::vector<CRow>& rows)
{
    CZyrDocTable table;
    for (const CRow& cells : rows) {
        CZyrDocRow& row = table.rows.emplace_back();
        for (const QString& text : cells) {
            CZyrDocCell& cell = row.cells.emplace_back();
            cell.dWidth = 40;
            // Drops whatever paragraphs a new cell starts with, so their number equals the number
            // of lines.
            cell.paragraphs.clear();
            // An empty text still yields one line, so an empty cell gets one paragraph without any
            // inline.
            for (const QString& line : text.split(u'\r')) {
                CZyrDocParagraph& paragraph = cell.paragraphs.emplace_back();
                if (!line.isEmpty())
                    paragraph.inlines.push_back(CZyrDocInline{.strText = line});
            }
        }
    }
    CZyrDocModel document;
    document.m_sections.front().body = {table, CZyrDocParagraph{}};
    return document;
}

class TpOpaFromDocTest : public SeededEntityTest
{
protected:
    void SetUp() override
    {
        SeededEntityTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Product().TestCore().TestParam().m_nOwnNode = 1;
        // The trailing slash is part of the folder, because file names are appended to it
        // directly.
        m_strFolder = m_dir.path() + u'/';
    }
    void Write(const std::vector<CRow>& rows)
    {
        // A failed assertion returns from Write alone; the calling test goes on.
        ASSERT_TRUE(CZyrDocxWriter::Write(TableDocument(rows), m_strFolder + u"TpOpa.docx"_s));
    }
    bool Run()
    {
        // A new command is made for each run. The error text is copied while the command lives,
        // and Word is quit after failed runs as well.
        CTrTpOpaFromDoc command(m_strFolder);
        const bool ok = command.Execute();
        m_strError = command.GetErrorText();
        GetWord().Quit();
        return ok;
    }
    QStringList Measures()
    {
        // The tests pick fields by position: 0 and 1 are the key and the code, 4 and 5 the two
        // parts of the name.
        return Rows(u"SELECT nTpOpa, IdeTpOpa, nUzlu, KodTpOpa, NazTpOpa, Naz2TpOpa, ToNormy, ToPredp, ToStav "
                    "FROM TpOpa ORDER BY IdeTpOpa"_s);
    }

    QTemporaryDir m_dir;
    QString m_strFolder;
    QString m_strError;
};

TEST_P(TpOpaFromDocTest, TheTableWritesItsGroupAndMeasuresAndASecondRunUpdatesTheSameRows)
{
    // Measure 3.2. exists beforehand with key 40, so the same import has to insert two rows and
    // update a third.
    Exec(u"INSERT INTO TpOpa (nTpOpa, gTpOpa, nUzlu, IdeTpOpa, NazTpOpa, ToPredp) "
         "VALUES (40, 'O40', 1, '3.2.', 'Staré', 'předpis')"_s);
    // Group and number come with and without a dot and with spaces around them; all forms must
    // lead to the codes 3., 3.1. and 3.2.
    Write({Row(u"3"_s, QString(), u"Ochrana obyvatel"_s),
           Row(u"3."_s, u"1"_s, kDescription300, u"zákon; 240\rvyhláška"_s), Row(u" 3 "_s, u"2."_s, u"Ukrytí"_s)});
    ASSERT_TRUE(Run()) << m_strError.toStdString();
    // A semicolon inside a paragraph turns into a comma, since "; " separates joined paragraphs.
    const QString first = u"Evakuace, obyvatel"_s + QString(232, u'x');
    const QStringList measures = Measures();
    ASSERT_EQ(measures.size(), 3) << measures.join(u'\n').toStdString();
    // New rows get keys the test does not fix, so the comparison starts after the key.
    EXPECT_TRUE(measures[0].endsWith(u"|3.|1|0|Ochrana obyvatel|<NULL>|<NULL>|<NULL>|NS"_s))
        << measures[0].toStdString();
    EXPECT_TRUE(measures[1].endsWith(u"|3.1.|1|0|"_s + first + u"|; "_s + QString(48, u'y') +
                                     u"|zákon, 240; vyhláška|<NULL>|NS"_s))
        << measures[1].toStdString();
    EXPECT_EQ(measures[2], u"40|3.2.|1|<NULL>|Ukrytí|<NULL>|<NULL>|<NULL>|NS"_s)
        << "an existing row keeps its key, and ToPredp is emptied";
    EXPECT_EQ(Rows(u"SELECT ToNariz, ToOrgan, ToSpolup, ToNcrs, ToPozn FROM TpOpa WHERE IdeTpOpa = '3.1.'"_s),
              QStringList{u"Hejtman|KÚ|HZS|N-1|pozn."_s});

    // The shorter description now fits the first name, so the second part from the earlier run
    // must be cleared rather than left behind.
    Write({Row(u"3"_s, QString(), u"Ochrana"_s), Row(u"3"_s, u"1"_s, u"Evakuace"_s), Row(u"3"_s, u"2"_s, u"Ukrytí"_s)});
    ASSERT_TRUE(Run()) << m_strError.toStdString();
    const QStringList again = Measures();
    ASSERT_EQ(again.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(again[i].section(u'|', 0, 1), measures[i].section(u'|', 0, 1));
    EXPECT_EQ(again[1].section(u'|', 4, 5), u"Evakuace|<NULL>"_s) << "the second name is emptied";
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'\n').toStdString();
}

TEST_P(TpOpaFromDocTest, AWord97FileImportsAsItsOoxmlOriginal)
{
    if (CZyrOfficeConverter::Program().isEmpty())
        GTEST_SKIP() << "no office suite to write Word 97";
    ASSERT_TRUE(CZyrDocxWriter::Write(
        TableDocument({Row(u"3"_s, QString(), u"Ochrana"_s), Row(u"3"_s, u"1"_s, u"Evakuace; obyvatel"_s)}),
        m_strFolder + u"vzor.docx"_s));
    QString error;
    const std::optional<QByteArray> word97 =
        CZyrOfficeConverter::Convert(ReadAll(m_strFolder + u"vzor.docx"_s), u"docx"_s, u"doc"_s, error);
    ASSERT_TRUE(word97) << error.toStdString();
    // The source is called vzor.docx, so TpOpa.doc is the one file of the expected name in the
    // folder.
    WriteAll(m_strFolder + u"TpOpa.doc"_s, *word97);
    ASSERT_TRUE(Run()) << m_strError.toStdString();
    EXPECT_EQ(Rows(u"SELECT IdeTpOpa, NazTpOpa FROM TpOpa ORDER BY IdeTpOpa"_s),
              (QStringList{u"3.|Ochrana"_s, u"3.1.|Evakuace, obyvatel"_s}));
}

TEST_P(TpOpaFromDocTest, AFailingRunKeepsNothing)
{
    struct Case
    {
        const char* title;
        // Run inside the loop after the node has been reset, which lets a case set another node
        // itself.
        std::function<void()> prepare;
        QString error;
        EZyrAnswer answer = EZyrAnswer::Yes;
    };
    const Case cases[] = {
        {"an empty description",
         [this] {
             // Two paragraphs of spaces count as an empty description. The group row before it is
             // good, so an empty table afterwards shows that it was not kept either.
             Write({Row(u"3"_s, QString(), u"Ochrana"_s), Row(u"3"_s, u"2"_s, u" \r "_s)});
         },
         u"Nalezen prázdný popis pro opatření 3.2. !"_s},
        {"a truncated file",
         [this] {
             Write({Row(u"3"_s, QString(), u"Ochrana"_s)});
             // A docx is a zip archive with its directory at the end; 200 bytes keep the beginning
             // and lose the directory.
             WriteAll(m_strFolder + u"TpOpa.docx"_s, ReadAll(m_strFolder + u"TpOpa.docx"_s).left(200));
         },
         u"Nepodařilo se otevřít soubor '%1TpOpa.doc' !"_s},
        {"no table", [this] { ASSERT_TRUE(CZyrDocxWriter::Write(CZyrDocModel{}, m_strFolder + u"TpOpa.docx"_s)); },
         u"Nebyla nalezena buňka tabulky !"_s},
        {"an over-long text refused",
         [this] {
             // One character over the limit of 500 raises the question; the answer No ends the run
             // without an error text.
             Write({Row(u"3"_s, QString(), u"Ochrana"_s), Row(u"3"_s, u"1"_s, QString(501, u'z'))});
         },
         QString(), EZyrAnswer::No},
        {"another own node",
         [this] {
             Product().TestCore().TestParam().m_nOwnNode = 2;
             Write({Row(u"3"_s, QString(), u"Ochrana"_s)});
         },
         u"Nepodařilo se uložit opatření 3. !"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Reset for each case, because the last one changes the node and the answer differs
        // between cases.
        Product().TestCore().TestParam().m_nOwnNode = 1;
        m_boxes.m_texts.clear();
        m_boxes.m_answer = c.answer;
        c.prepare();
        EXPECT_FALSE(Run());
        EXPECT_EQ(m_strError, c.error.arg(m_strFolder));
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM TpOpa"_s), QStringList{u"0"_s});
    }
}

TEST_P(TpOpaFromDocTest, AnOverLongTextIsAskedAboutAndCutWhenTheImportGoesOn)
{
    m_boxes.m_answer = EZyrAnswer::Yes;
    // The second row has no group, number or description and adds nothing, although its other
    // cells are filled.
    Write({Row(u"3"_s, u"1"_s, QString(501, u'z')), Row(QString(), QString(), QString())});
    ASSERT_TRUE(Run()) << m_strError.toStdString();
    // Columns are counted from 0, so column 2 is the description.
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"V opatření 3.1., sloupci 2 je více než maximum, tedy 500 znaků !\n\n"_s +
                                           QString(501, u'z') + u"\n\nPokračovat ?"_s});
    // Of the 501 characters 500 remain, split into two names of 250.
    EXPECT_EQ(Rows(u"SELECT NazTpOpa, Naz2TpOpa FROM TpOpa"_s),
              QStringList{QString(250, u'z') + u'|' + QString(250, u'z')});
}

ZYR_INSTANTIATE_DATABASE_TESTS(TpOpaFromDocTest);

} // namespace ZYR_UNITY_ID
} // namespace
