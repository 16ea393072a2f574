/*
 * Imports Word documents of cards into a seeded database and reads the resulting rows back as
 * text. Write saves a document built from Line, Card and Cells; Run then fills the wizard from
 * m_choice, executes the command and returns its report or error text. The document and m_choice
 * carry over between the runs of one test, which changes them as needed. The last test drives the
 * wizard pages directly, without a command or a document.
 */
#include "plan/view/TrWizNsrk.h"

#include "framework/document/ZyrDocxWriter.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "plan/view/WizNsrk.h"
#include "product/entity/testkit/EntityTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Empty text gives a paragraph without inlines, not one holding an empty inline. The blank content
// line and the missing title are made this way.
CZyrDocParagraph Line(const QString& text)
{
    CZyrDocParagraph paragraph;
    if (!text.isEmpty())
        paragraph.inlines.push_back(CZyrDocInline{.strText = text});
    return paragraph;
}

// A card's table: two cells a row, each cell's "\r" a paragraph break.
CZyrDocTable Card(const QStringList& cells)
{
    CZyrDocTable table;
    for (int i = 0; i < cells.size(); ++i) {
        // An even index opens a row, so the seven strings of Cells fill three rows of two and a
        // fourth with one cell.
        if (i % 2 == 0)
            table.rows.emplace_back();
        CZyrDocCell& cell = table.rows.back().cells.emplace_back();
        cell.dWidth = 200;
        cell.paragraphs.clear();
        for (const QString& line : cells[i].split(u'\r'))
            cell.paragraphs.push_back(Line(line));
    }
    return table;
}

// The order of the strings is the card's layout, and a label such as "Cíl:" opens its cell. The
// goal is a parameter so that a test can break that label. The content cell holds its label, three
// lines of text and a blank one, from which three steps are expected.
QStringList Cells(const QString& ncrs, const QString& name, const QString& gestor,
                  const QString& goal = u"Cíl: chránit"_s)
{
    return {ncrs,
            name,
            goal,
            u"Gestor: "_s + gestor,
            u"Spolupracuje: obce"_s,
            u"Obsah opatření:\rVyrozumět\r\rEvakuovat\rUbytovat"_s,
            u"Poznámky: první\rdruhá"_s};
}

// The default names must find processor 5: number 4 has the same names but lies on node 2, and
// number 6 belongs to the right organisation but is named Odbor.
class TrWizNsrkTest : public SeededEntityTest
{
protected:
    void SetUp() override
    {
        SeededEntityTest::SetUp();
        // A skip or fatal failure inside the base SetUp leaves only that function, so its outcome
        // is checked before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        Product().TestCore().TestParam().m_nOwnNode = 1;
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'O10', 1, 'Kraj'), (11, 'O11', 2, 'Kraj')"_s);
        // The same names on another node, and another processor of the organisation.
        Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (4, 'Z4', 2, 11, 'Krajský úřad'), "
             "(5, 'Z5', 1, 10, 'Krajský úřad'), (6, 'Z6', 1, 10, 'Odbor')"_s);
        Exec(u"INSERT INTO AnPrjSkup (nAnPrjSkup, gAnPrjSkup, nUzlu, NazAnPrjSkup) VALUES (3, 'S3', 1, 'NSRK')"_s);
        m_choice.path = m_dir.filePath(u"karty.docx"_s);
        m_choice.organisation = u"Kraj"_s;
        m_choice.processor = u"Krajský úřad"_s;
        m_choice.group = 3;
        m_choice.provadi = u"hzs"_s;
    }
    // The pages as the user fills them.
    static void Fill(CWizNsrk& wizard, const SNsrkChoice& choice)
    {
        wizard.m_pageVyhledat.Path()->setText(choice.path);
        wizard.m_pageZpr.Organisations()->setCurrentText(choice.organisation);
        wizard.m_pageZpr.Processors()->setCurrentText(choice.processor);
        CWizNsrkUdaje& data = wizard.m_pageUdaje;
        // The group is selected by its stored key, not its label. findData returns -1 for an
        // unknown key, and that index clears the selection.
        data.Groups()->setCurrentIndex(data.Groups()->findData(qlonglong(choice.group)));
        data.Provadi()->setText(choice.provadi);
        data.Spolupracuje()->setText(choice.spolupracuje);
        data.KartaNsrk()->setChecked(choice.kartaNsrk);
        data.KatList()->setChecked(choice.katList);
    }
    void Write(std::vector<CZyrDocBlock> blocks)
    {
        CZyrDocModel document;
        // A Word body ends with a paragraph, so an empty one follows the last table.
        blocks.push_back(CZyrDocParagraph{});
        document.m_sections.front().body = std::move(blocks);
        ASSERT_TRUE(CZyrDocxWriter::Write(document, m_choice.path));
    }
    // The text in result is the first message box on success and the command's error text on
    // failure. Old boxes are cleared first, as value(0) would otherwise return an earlier report;
    // without a box it yields an empty string.
    bool Run(QString& result)
    {
        m_boxes.m_texts.clear();
        CTrWizNsrk command;
        command.SetWizard([this](CWizNsrk& wizard) {
            Fill(wizard, m_choice);
            return true;
        });
        const bool ok = command.Execute();
        result = ok ? m_boxes.m_texts.value(0) : command.GetErrorText();
        // The outcome is kept in ok so that Word is closed after a failed run as well as a
        // successful one.
        GetWord().Quit();
        return ok;
    }

    QTemporaryDir m_dir;
    SNsrkChoice m_choice;
};

// The performer text "hzs" is found in "HZS kraje" and "Hzs ČR" but not in "ministerstvo vnitra",
// so two cards are stored while the report still counts three found.
TEST_P(TrWizNsrkTest, TheSelectedCardsBecomeMeasuresWithAProcedurePerContentLine)
{
    const QString title = u"Karty opatření NSRK"_s;
    Write({Line(title), Card(Cells(u"CRM-1"_s, u"Evakuace"_s, u"HZS kraje"_s)), Line(title),
           Card(Cells(u"CRM-2"_s, QString(300, u'n'), u"ministerstvo vnitra"_s)), Line(u"CRM05"_s),
           Card(Cells(u"CRM-3"_s, u"Ukrytí"_s, u"Hzs ČR"_s))});
    QString result;
    ASSERT_TRUE(Run(result)) << result.toStdString();
    EXPECT_EQ(result, u"Vložení karet opatření NSRK z MS Word souboru:\n"_s + m_choice.path +
                          u"\nbylo úspěšně dokončeno!\n\nPočet vložených karet: 2\nCelkem zjištěných karet: 3"_s);
    EXPECT_EQ(
        Rows(u"SELECT IdeNcrs, NazAnPrj, nZpr, nAnPrjSkup, JeKartaNsrk, PoznAnPrj, Provadi, Spolupr FROM AnPrj "
             "WHERE IdeNcrs IS NOT NULL ORDER BY IdeNcrs"_s),
        (QStringList{u"CRM-1|Evakuace|5|3|A|chránit|HZS kraje|obce"_s, u"CRM-3|Ukrytí|5|3|A|chránit|Hzs ČR|obce"_s}));
    // A step is itself a row of AnPrj, so the link table joins it twice: m is the card's measure
    // through nAnPrjVys, p the step through nAnPrj. The numbering runs 1 to 3, with no gap for the
    // blank content line.
    const QStringList steps = Rows(u"SELECT m.IdeNcrs, s.PorPrjStru, p.NazAnPrj, p.nZpr FROM AnPrjStru s "
                                   "JOIN AnPrj m ON m.nAnPrj = s.nAnPrjVys JOIN AnPrj p ON p.nAnPrj = s.nAnPrj "
                                   "ORDER BY m.IdeNcrs, s.PorPrjStru"_s);
    EXPECT_EQ(steps, (QStringList{u"CRM-1|1|Vyrozumět|5"_s, u"CRM-1|2|Evakuovat|5"_s, u"CRM-1|3|Ubytovat|5"_s,
                                  u"CRM-3|1|Vyrozumět|5"_s, u"CRM-3|2|Evakuovat|5"_s, u"CRM-3|3|Ubytovat|5"_s}));
    // Two stored cards, times one goal and three content lines, make 8 documents.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Doc"_s), QStringList{u"8"_s}) << "the goal and each line as a document";

    // Every card, the name cut to its first characters.
    m_choice.provadi.clear();
    // Only the links are removed. CRM-1 and CRM-3 of the first run stay in AnPrj, so the second
    // run meets rows with the same identifiers and still reports three stored cards.
    Exec(u"DELETE FROM AnPrjStru"_s);
    ASSERT_TRUE(Run(result)) << result.toStdString();
    EXPECT_TRUE(result.endsWith(u"Počet vložených karet: 3\nCelkem zjištěných karet: 3"_s)) << result.toStdString();
    EXPECT_EQ(Rows(u"SELECT NazAnPrj FROM AnPrj WHERE IdeNcrs = 'CRM-2'"_s), QStringList{QString(255, u'n')});
}

// In the goal case a valid card comes first and the failing one second, so the zero counts prove
// that the earlier card is undone too. The bad goal begins with a space before "Cíl:", which is
// enough to miss the label.
TEST_P(TrWizNsrkTest, AFailingCardKeepsNothingOfTheRun)
{
    const struct
    {
        const char* title;
        std::vector<CZyrDocBlock> blocks;
        QString error;
    } cases[] = {
        {"a goal cell that does not begin with its label",
         {Line(u"Karty"_s), Card(Cells(u"CRM-1"_s, u"Evakuace"_s, u"HZS"_s)), Line(u"CRM05"_s),
          Card(Cells(u"CRM-2"_s, u"Ukrytí"_s, u"HZS"_s, u" Cíl: chránit"_s))},
         u"Nebylo nalezeno slovo 'Cíl:' při čtení MS Word souboru při hledání cíle!"_s},
        {"an empty first line",
         {Line(QString()), Card(Cells(u"CRM-1"_s, u"Evakuace"_s, u"HZS"_s))},
         u"Nebyl nalezen počáteční text před tabulkou!"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Write(c.blocks);
        QString error;
        EXPECT_FALSE(Run(error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnPrj WHERE IdeNcrs IS NOT NULL"_s), QStringList{u"0"_s});
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnPrjStru"_s), QStringList{u"0"_s});
    }
}

// The processor is the own node's of both names; a wizard without a file or with names of no processor stores nothing.
TEST_P(TrWizNsrkTest, TheWizardsNamesFindTheOwnNodesProcessor)
{
    Write({Line(u"Karty"_s), Card(Cells(u"CRM-1"_s, u"Evakuace"_s, u"HZS kraje"_s))});
    // The one storing case stands last, because the row check after each run reads the whole table
    // and expects nothing for the cases before it.
    const struct
    {
        const char* title;
        QString path;
        QString organisation;
        QString processor;
        QString failure; // empty: stored
        QString box;
    } cases[] = {
        {"no file", QString(), u"Kraj"_s, u"Krajský úřad"_s, QString(), u"Nebyl zadán MS Word soubor!"_s},
        {"a processor of another organisation", m_choice.path, u"Kraj"_s, u"Jiný"_s,
         u"Podle zadaných údajů se nepodařilo najít zpracovatele!"_s,
         u"Podle zadaných údajů se nepodařilo najít zpracovatele!"_s},
        {"a quote in the name", m_choice.path, u"Kraj' OR 'a' = 'a"_s, u"Krajský úřad"_s,
         u"Podle zadaných údajů se nepodařilo najít zpracovatele!"_s,
         u"Podle zadaných údajů se nepodařilo najít zpracovatele!"_s},
        {"the own node's processor", m_choice.path, u"Kraj"_s, u"Odbor"_s, QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        m_choice.path = c.path;
        m_choice.organisation = c.organisation;
        m_choice.processor = c.processor;
        QString result;
        const bool stored = c.box.isEmpty();
        EXPECT_EQ(Run(result), stored);
        // The "no file" case has an empty failure although it stores nothing, so there only the
        // message box is compared.
        if (!c.failure.isEmpty()) {
            EXPECT_EQ(result, c.failure);
        }
        if (!stored) {
            EXPECT_EQ(m_boxes.m_texts, QStringList{c.box});
        }
        // Processor 6 is Odbor of organisation 10 on node 1. For the quoted name, the empty result
        // shows that the quotes count as part of the name and do not end the SQL literal.
        EXPECT_EQ(Rows(u"SELECT nZpr FROM AnPrj WHERE IdeNcrs IS NOT NULL"_s),
                  stored ? QStringList{u"6"_s} : QStringList());
    }
}

// The options checked on the last page decide what the cards become.
TEST_P(TrWizNsrkTest, TheOptionsMarkTheMeasures)
{
    Write({Line(u"Karty"_s), Card(Cells(u"CRM-1"_s, u"Evakuace"_s, u"HZS kraje"_s))});
    m_choice.kartaNsrk = false;
    m_choice.katList = true;
    QString result;
    ASSERT_TRUE(Run(result)) << result.toStdString();
    EXPECT_EQ(Rows(u"SELECT JeKartaNsrk, JeKatList, nAnPrjSkup FROM AnPrj WHERE IdeNcrs = 'CRM-1'"_s),
              QStringList{u"<NULL>|A|3"_s})
        << "an unchecked box leaves the column's default";
}

TEST_P(TrWizNsrkTest, ThePagesNeedAFileAProcessorAndAGroup)
{
    CWizNsrk wizard;
    wizard.AddPages();
    wizard.Start();
    QApplication::processEvents();
    const QString grab = qEnvironmentVariable("QELZYR_GRAB_DIR");

    // The file page: a Word document's extension in any letter case is taken, another refused.
    CWizNsrkVyhledat& file = wizard.m_pageVyhledat;
    // The rows depend on their order, as the path of one choice stays for the next: the refused
    // .rtf must leave "/data/karty.DOCX" from the row before, and an empty choice changes nothing.
    const struct
    {
        QString chosen;
        QString path;
        QStringList boxes;
    } files[] = {
        {QString(), QString(), {}},
        {u"/data/karty.DOCX"_s, u"/data/karty.DOCX"_s, {}},
        {u"/data/karty.rtf"_s,
         u"/data/karty.DOCX"_s,
         {u"Soubor dokumentu '/data/karty.rtf' nemá příponu 'doc' nebo 'docx' !"_s}},
        {u"/data/karty.doc"_s, u"/data/karty.doc"_s, {}},
    };
    m_boxes.m_texts.clear();
    EXPECT_FALSE(file.OnKillActive());
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Název MS Word souboru\" není vyplněné !"_s});
    for (const auto& c : files) {
        SCOPED_TRACE(c.chosen.toStdString());
        m_boxes.m_texts.clear();
        // The chooser returns the row's name instead of opening a dialog. It captures c by
        // reference, so it is set anew in each pass before Browse calls it.
        file.SetFileChooser([&c] { return c.chosen; });
        file.Browse();
        EXPECT_EQ(file.Path()->text(), c.path);
        EXPECT_EQ(m_boxes.m_texts, c.boxes);
    }
    if (!grab.isEmpty())
        wizard.grab().save(grab + u"/1825-soubor.png"_s);
    ZyrSendCommand(&wizard, kCmdWizNext);
    QApplication::processEvents();
    ASSERT_EQ(wizard.GetActiveIndex(), 1);

    // The processor page offers the own node's organisations only.
    CWizNsrkZpr& processor = wizard.m_pageZpr;
    QStringList organisations;
    for (int i = 0; i < processor.Organisations()->count(); ++i)
        organisations << processor.Organisations()->itemText(i);
    // Both seeded organisations are named Kraj, yet the name is offered once, after an empty
    // entry.
    EXPECT_EQ(organisations, (QStringList{QString(), u"Kraj"_s}));
    m_boxes.m_texts.clear();
    processor.Organisations()->setCurrentText(u"Kraj"_s);
    EXPECT_FALSE(processor.OnKillActive());
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Název zpracovatele\" není vyplněné !"_s});
    processor.Processors()->setCurrentText(u"Krajský úřad"_s);
    if (!grab.isEmpty())
        wizard.grab().save(grab + u"/1825-zpracovatel.png"_s);
    ZyrSendCommand(&wizard, kCmdWizNext);
    QApplication::processEvents();
    ASSERT_EQ(wizard.GetActiveIndex(), 2);

    // The last page: the group is required; a card becomes an NSRK card unless unchecked.
    CWizNsrkUdaje& data = wizard.m_pageUdaje;
    EXPECT_TRUE(data.KartaNsrk()->isChecked());
    EXPECT_FALSE(data.KatList()->isChecked());
    m_boxes.m_texts.clear();
    EXPECT_FALSE(data.OnWizardFinish());
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Skupina opatření\" není vyplněné !"_s});
    // The group is picked by label here; the choice taken below must still carry its key, 3.
    data.Groups()->setCurrentText(u"NSRK"_s);
    data.Provadi()->setText(u"HZS"_s);
    if (!grab.isEmpty())
        wizard.grab().save(grab + u"/1825-udaje.png"_s);
    EXPECT_TRUE(data.OnWizardFinish());
    const SNsrkChoice choice = wizard.Take();
    EXPECT_EQ(choice.path, u"/data/karty.doc"_s);
    EXPECT_EQ(choice.organisation, u"Kraj"_s);
    EXPECT_EQ(choice.processor, u"Krajský úřad"_s);
    EXPECT_EQ(choice.group, 3);
    EXPECT_EQ(choice.provadi, u"HZS"_s);
    EXPECT_TRUE(choice.kartaNsrk);
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrWizNsrkTest);

} // namespace ZYR_UNITY_ID
} // namespace
