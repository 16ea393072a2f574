/*
 * Runs CTrUpdateCheck against a test database and checks the protocol it writes about the last
 * changes in each node's tables. The fixture inserts rows with known users and times and replaces
 * the wizard, the progress window and the file opener, so a run needs no user. The results are
 * read back from the protocol file, as raw RTF for the formatting and as text extracted from a PDF
 * for the wording. The shell application and the sheet factory are global state: SetUp and Run set
 * them and TearDown puts them back. The last test alone works with the real wizard page.
 */
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/document/ZyrOfficeConverter.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/util/ZyrDateTime.h"
#include "framework/util/ZyrRtfFile.h"
#include "framework/util/testkit/TestProgress.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/testkit/ShellAppTestSupport.h"
#include "product/entity/fields/NazUzluGidCb.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsProstr.h"
#include "stock/checks/TrUpdateCheck.h"
#include "stock/checks/view/UpdateCheckPage.h"
#include "stock/view/StockModule.h"

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The wizard as the user finished it.
class CChosenSheet : public CUpdateCheckSheet
{
public:
    explicit CChosenSheet(const SUpdateCheckChoice& choice) : m_choice(choice) {}
    // Stands in for the modal wizard: it hands over the prepared choice and returns true as if
    // Finish had been pressed.
    bool Run(SUpdateCheckChoice& choice) override
    {
        choice = m_choice;
        return true;
    }

private:
    SUpdateCheckChoice m_choice;
};

// A list's recordset that derives from the persons' one.
class CRsOsobySpojeni : public CRsOsoby
{
public:
    using CRsOsoby::CRsOsoby;
};

CZyrDateTime Day(int year, int month, int day)
{
    CZyrDateTime date;
    date.SetDate(year, month, day);
    return date;
}

// A node of its own (77, "Audit uzel") whose persons were changed on 12.3.2024, twice, last by novak at 10:15:02,
// and whose catalogue was changed on 10.3.2024 by svoboda; a person of another node was changed later still. The
// shell's lists: two of persons (one of them twice, one a part of the other's caption) and a derived list of persons.
class UpdateCheckTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be tested here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        QelRegisterStockModule();
        Db().ExecuteSQL(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu, PorUzlu) VALUES (77, '{audit}', 'Audit uzel', 0)"_s);
        // Both persons of node 77 changed on the same day, so only the time decides that novak,
        // not dvorak, is the last user. The row of the other node is newer than both: if the node
        // filter were lost, the count would be 3 and the user cizi.
        Db().ExecuteSQL(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, IdeOsoby, Prijmeni, w_osoupd, w_datupd) VALUES "
                        "(7701, 'G-O-7701', 77, 'A1', 'Malá', 'dvorak', {ts '2024-03-12 08:00:00'}), "
                        "(7702, 'G-O-7702', 77, 'A2', 'Velká', 'novak', {ts '2024-03-12 10:15:02'}), "
                        "(7703, 'G-O-7703', "_s +
                        QString::number(m_nOtherNode) + u", 'A3', 'Cizí', 'cizi', {ts '2024-03-20 09:00:00'})"_s);
        Db().ExecuteSQL(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, w_osoupd, w_datupd) VALUES "
                        "(7701, 'G-P-7701', 77, 'Deka', 'svoboda', {ts '2024-03-10 00:00:00'})"_s);
        m_shell.m_pContext.reset();
        // The order matters. 'Přehled osob' comes before the longer 'Přehled osob se spojením', so
        // it is still listed although the longer one contains it. The repeated 'Přehled osob' and
        // the fragment 'osob se' come after captions that already contain them, and kOsoby expects
        // neither.
        m_shell.m_listViewCaptions = {
            {.recordsetClass = ZyrRecordsetClassOf<CRsOsoby>(), .caption = u"Přehled osob"_s},
            {.recordsetClass = ZyrRecordsetClassOf<CRsProstr>(), .caption = u"Katalog prostředků"_s},
            {.recordsetClass = ZyrRecordsetClassOf<CRsOsobySpojeni>(), .caption = u"Přehled osob se spojením"_s},
            {.recordsetClass = ZyrRecordsetClassOf<CRsOsoby>(), .caption = u"Přehled osob"_s},
            {.recordsetClass = ZyrRecordsetClassOf<CRsOsobySpojeni>(), .caption = u"osob se"_s},
        };
        // Remembered before the replacement, because m_shell dies with the fixture and the global
        // pointer must not be left on it.
        m_pPreviousShell = QelGetShellApp();
        QelSetShellApp(&m_shell);
    }
    void TearDown() override
    {
        QelSetShellApp(m_pPreviousShell);
        // The factory is static and would otherwise still serve the last choice to later tests in
        // the same process.
        CTrUpdateCheck::SetSheetFactory({});
        QFile::remove(CTrUpdateCheck::GetProtocolPath());
        RegisterViewTest::TearDown();
    }

    // Executes the command once with the given choice and returns its result. The boxes, the
    // opened paths and the progress log are reset first, so the assertions see this run alone.
    // With cancelAt left at 0 the run goes to its end.
    bool Run(const SUpdateCheckChoice& choice, int cancelAt = 0)
    {
        m_boxes.m_texts.clear();
        m_opened.clear();
        // Removes the previous protocol, so that a run that writes nothing cannot pass with the
        // old file.
        QFile::remove(CTrUpdateCheck::GetProtocolPath());
        // The choice is captured by value, since the factory stays registered after Run has
        // returned.
        CTrUpdateCheck::SetSheetFactory([choice](QObject*) { return std::make_unique<CChosenSheet>(choice); });
        CTrUpdateCheck command;
        m_log = STestProgressLog{.cancelAt = cancelAt};
        command.SetProgressFactory(
            [this](QObject*) { return std::unique_ptr<CZyrProgressCallback>(std::make_unique<CTestProgress>(m_log)); });
        command.SetFileOpener([this](const QString& path) {
            m_opened << path;
            return true;
        });
        return command.Execute();
    }
    // A side left at NullDate is not bounded; with both left so, the protocol says 'Bez ohledu na
    // datum'.
    static SUpdateCheckChoice Audited(CZyrDateTime from = CZyrDateTime::NullDate(),
                                      CZyrDateTime to = CZyrDateTime::NullDate())
    {
        return {.nodeGuid = u"{audit}"_s, .from = from, .to = to};
    }
    // A protocol that does not exist reads as empty bytes, so a check that some text is absent
    // also holds when no file was written.
    static QByteArray Rtf()
    {
        QFile file(CTrUpdateCheck::GetProtocolPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A run of the protocol in bold, as the writer puts it.
    static QByteArray Bold(const QString& text)
    {
        // The whole run of format words has to match to the letter, with the text directly behind
        // it. RtfText escapes the value the way RTF needs it, so values with diacritics can be
        // looked for too.
        return "\\b\\caps0\\striked0\\i0\\outl0\\shad0\\scaps0\\strike0\\ulnone " + RtfText(text);
    }
    // The protocol as the office suite prints it, line by line without the blank ones.
    QStringList PdfLines()
    {
        QString error;
        // Goes through RTF, PDF and plain text, so the tests compare what a reader sees on the
        // page and not the markup. It needs the office converter and the pdftotext program on the
        // machine.
        const std::optional<QByteArray> pdf = CZyrOfficeConverter::Convert(Rtf(), u"rtf"_s, u"pdf"_s, error);
        if (!pdf) {
            ADD_FAILURE() << error.toStdString();
            return {};
        }
        const QString path = m_work.filePath(u"protokol.pdf"_s);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(*pdf);
        // Closed before the other program starts, so that the buffered bytes are on the disk when
        // it reads the file.
        out.close();
        QProcess process;
        // The "-" as output file sends the text to standard output, where it is read below.
        process.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
        process.waitForFinished();
        QStringList lines;
        for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')) {
            // The -layout option pads the text with spaces to keep its position on the page;
            // simplified() reduces them to single ones, so lines can be compared with plain
            // strings.
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        }
        return lines;
    }
    // The title has two wordings only: a run with no node chosen uses the one for a single node as
    // well.
    static QString Title(bool allNodes)
    {
        CZyrDateTime today;
        today.SetToday();
        return (allNodes ? u"Kontrola na poslední změnu pro všechny uzly ze dne: "_s
                         : u"Kontrola na poslední změnu jednoho vybraného uzlu ze dne: "_s) +
               today.FormatDate();
    }

    CTestShellApp m_shell;
    CQelShellApp* m_pPreviousShell = nullptr;
    QTemporaryDir m_work;
    STestProgressLog m_log;
    QStringList m_opened;
};

// Traced from the fixture: rows 7701 and 7702 give the count 2, the later of 8:00:00 and 10:15:02
// gives the time and the user novak, and of the four captions of persons' lists two remain.
const QString kOsoby = u"1. Tabulka 'Osoby': počet změn 2, poslední změna 12.3.2024 10:15:02, změnil novak, možné "
                       "zobrazení: 'Přehled osob; Přehled osob se spojením'."_s;
// A change stored at midnight is still printed with its time, as 0:00:00.
const QString kProstr = u"2. Tabulka 'Prostr': počet změn 1, poslední změna 10.3.2024 0:00:00, změnil svoboda, "
                        "možné zobrazení: 'Katalog prostředků'."_s;

// The node's changed tables newest first with their counts, users and lists, the values in bold; the protocol is
// opened once.
TEST_P(UpdateCheckTest, TheChangedTablesOfTheNodeAreListedNewestFirst)
{
    ASSERT_TRUE(Run(Audited())) << m_boxes.m_texts.join(u'\n').toStdString();
    EXPECT_EQ(m_opened, QStringList{CTrUpdateCheck::GetProtocolPath()});
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'\n').toStdString();
    // The node's own row carries no change time: it comes last.
    const QStringList lines = PdfLines();
    // The long entries wrap on the page, so both sides are joined into one text before they are
    // compared. The entry of 'Uzle' has nothing after 'poslední změna' and 'změnil', because its
    // row was inserted without time and user.
    EXPECT_EQ(lines.join(u' '),
              (QStringList{Title(false), u"Název uzlu: Audit uzel"_s, u"Bez ohledu na datum"_s, kOsoby, kProstr,
                           u"3. Tabulka 'Uzle': počet změn 1, poslední změna , změnil ."_s})
                  .join(u' '))
        << lines.join(u'\n').toStdString();
    // Bold type is lost in the extracted text, so it is checked in the RTF itself: the values are
    // bold and the fixed words around them are not.
    const QByteArray rtf = Rtf();
    for (const char* value :
         {"Osoby", "2", "12.3.2024 10:15:02", "novak", "Prostr", "1", "10.3.2024 0:00:00", "svoboda"})
        EXPECT_TRUE(rtf.contains(Bold(QString::fromUtf8(value)))) << value;
    EXPECT_FALSE(rtf.contains(Bold(u"Tabulka '"_s)));
    EXPECT_FALSE(rtf.contains("'Typy'"));
    EXPECT_FALSE(rtf.contains("'ZyrUpd'"));
}

// The period bounds the rows: from the start of the from-day to the start of the to-day; a period without changes
// leaves the node's header alone.
TEST_P(UpdateCheckTest, ThePeriodBoundsTheChangesFromAndToTheStartOfTheDays)
{
    // The persons changed on 12.3. after midnight and the catalogue on 10.3. at midnight. From
    // 12.3. only the persons remain; to 12.3. the bound is 12.3. 0:00, which leaves them out, and
    // 'Prostr' moves up to number 1. From 11.3. to 11.3. is an empty span, yet a valid one. It
    // also shows that the 'Uzle' row without a change time is not listed once a period is given.
    const struct
    {
        const char* name;
        CZyrDateTime from;
        CZyrDateTime to;
        QStringList header;
        QString entry;
    } cases[] = {
        {"from the day of the persons' changes",
         Day(2024, 3, 12),
         CZyrDateTime::NullDate(),
         {u"Pro datum od: 12.3.2024"_s},
         u"1. Tabulka 'Osoby': počet změn 2"_s},
        {"to the day of the persons' changes, which starts before them",
         CZyrDateTime::NullDate(),
         Day(2024, 3, 12),
         {u"Pro datum do: 12.3.2024"_s},
         u"1. Tabulka 'Prostr': počet změn 1"_s},
        {"a period without changes",
         Day(2024, 3, 11),
         Day(2024, 3, 11),
         {u"Pro datum od: 11.3.2024"_s, u"Pro datum do: 11.3.2024"_s},
         QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Run(Audited(c.from, c.to))) << m_boxes.m_texts.join(u'\n').toStdString();
        QStringList expected = QStringList{Title(false), u"Název uzlu: Audit uzel"_s} + c.header;
        const QStringList lines = PdfLines();
        EXPECT_EQ(lines.mid(0, expected.size()), expected) << lines.join(u'\n').toStdString();
        // An empty entry means that the protocol has to end with the header. Otherwise only the
        // start of the entry is compared, because the rest may wrap to the next line.
        if (c.entry.isEmpty())
            EXPECT_EQ(lines.size(), expected.size()) << lines.join(u'\n').toStdString();
        else
            EXPECT_TRUE(lines.value(expected.size()).startsWith(c.entry)) << lines.join(u'\n').toStdString();
        EXPECT_FALSE(Rtf().contains("2. Tabulka")) << "one table in the period";
    }
}

// Every node gets its header and numbers its tables from 1; no node chosen writes the title alone.
TEST_P(UpdateCheckTest, AllNodesNumberTheirTablesEachAndNoNodeWritesTheTitleAlone)
{
    ASSERT_TRUE(Run({.nodeGuid = u"*"_s, .from = Day(2024, 3, 1), .to = Day(2024, 3, 31)}));
    const QStringList lines = PdfLines();
    EXPECT_EQ(lines.value(0), Title(true));
    // Counted in the database, because the base fixture has nodes of its own besides 77. Nodes
    // without a change in March get their header too.
    const int nodes = Rows(u"SELECT COUNT(*) FROM Uzle"_s).value(0).toInt();
    EXPECT_EQ(lines.filter(u"Název uzlu:"_s).size(), nodes) << lines.join(u'\n').toStdString();
    // Two nodes have changed persons, 77 and the other node, and in both the table is number 1:
    // the numbering starts again with each node.
    EXPECT_EQ(lines.filter(u"1. Tabulka 'Osoby'"_s).size(), 2) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.join(u' ').contains(u"1. Tabulka 'Osoby': počet změn 1, poslední změna 20.3.2024 9:00:00, "
                                          "změnil cizi"_s))
        << lines.join(u'\n').toStdString();
    // Each node takes the same number of progress steps, so the total is a multiple of the number
    // of nodes.
    EXPECT_EQ(m_log.steps % nodes, 0);

    ASSERT_TRUE(Run({.nodeGuid = QString()}));
    EXPECT_EQ(PdfLines(), QStringList{Title(false)});
}

// A from-date after the to-date runs nothing; a cancel ends the run without a protocol.
TEST_P(UpdateCheckTest, AReversedPeriodAndACancelWriteNoProtocol)
{
    // The 12.3. is later than the 10.3., so the run is refused with a message before anything is
    // written. Equal days pass, as the period of 11.3. to 11.3. above shows.
    EXPECT_FALSE(Run(Audited(Day(2024, 3, 12), Day(2024, 3, 10))));
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Zadané datum Od: '12.3.2024' je větší než datum Do: '10.3.2024'!"_s});
    EXPECT_FALSE(QFile::exists(CTrUpdateCheck::GetProtocolPath()));
    EXPECT_TRUE(m_opened.isEmpty());

    // Cancelled through the progress log while the run is under way, so the message is the one
    // about an early end by the user.
    EXPECT_FALSE(Run(Audited(), 3));
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Předčasné ukončení uživatelem !"_s});
    // The searched text stops before the 'í' of 'poslední', because letters with diacritics are
    // escaped in RTF and would not be found as plain bytes.
    EXPECT_FALSE(Rtf().contains("Kontrola na posledn"));
    EXPECT_TRUE(m_opened.isEmpty());
}

// The page as it first opens: no node and no dates; what it gives the command after Finish.
TEST_P(UpdateCheckTest, ThePageOpensEmptyAndGivesTheChosenNodeAndDates)
{
    CUpdateCheckWizard sheet;
    sheet.AddPages();
    // Start returns while the wizard is still open, so the test can fill in the controls and send
    // Finish itself.
    sheet.Start();
    CUpdateCheckPage& page = sheet.m_page;
    auto* combo = static_cast<CZyrComboBox*>(page.GetControl(kNodeControl));
    EXPECT_TRUE(static_cast<QLineEdit*>(page.GetControl(kDatOd))->text().isEmpty());
    // The picture is taken before anything is filled in, so it shows the page in its opening
    // state.
    GrabWindow(sheet, u"8662"_s);
    // Were the node missing from the list, findText would give -1 and clear the selection, and the
    // GUID check below would fail.
    combo->setCurrentIndex(combo->findText(u"Audit uzel"_s));
    static_cast<QLineEdit*>(page.GetControl(kDatOd))->setText(u"1.3.2024"_s);
    ZyrSendCommand(&sheet, kCmdWizFinish);
    // The choice is read only after Finish has been accepted, since a refused page would make the
    // checks below meaningless.
    ASSERT_EQ(sheet.GetResult(), kCmdWizFinish);
    const SUpdateCheckChoice choice = page.GetChoice();
    EXPECT_EQ(choice.nodeGuid, u"{audit}"_s);
    EXPECT_EQ(choice.from.FormatDate(), u"1.3.2024"_s);
    // The to-date was left blank, and a blank date has to come back as the maximum date.
    EXPECT_TRUE(choice.to.IsMaxDate());
}

// Tests declared with TEST_P run only when the suite is instantiated with parameters; without this
// line none of them would be executed.
ZYR_INSTANTIATE_DATABASE_TESTS(UpdateCheckTest);

} // namespace ZYR_UNITY_ID
} // namespace
