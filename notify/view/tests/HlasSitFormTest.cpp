/*
 * Opens the report form on seeded database rows, drives it with commands and typed text as a user
 * would, and checks the outcome. The fixture inserts the rows before each test and takes its hooks
 * out afterwards; Open builds the form inside m_frames, and clearing m_frames closes it. Outcomes
 * are read from three places: the message texts collected in m_boxes, the table rows through Rows,
 * and the open requests kept by m_recorder. Several tests run a table of cases over one database,
 * some even over one form, so a case can start from what the previous one left and the order of
 * cases matters.
 */
#include "notify/reports/view/HlasSitForm.h"

#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/document/ZyrOfficeConverter.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/TestTools.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "framework/ui/testkit/UserTyping.h"
#include "framework/util/ZyrFolders.h"
#include "measures/RsAnPrj.h"
#include "measures/RsHlas.h"
#include "notify/reports/view/HlasParCtrlList.h"
#include "notify/reports/view/ReportsControlIds.h"
#include "notify/view/NotifyTemplateIds.h"
#include "product/core/RsSoub.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/contracts/view/SmlouvyPdf.h"
#include "registers/persons/RsOsoby.h"

#include <QFile>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The event "KS'12" of the real emergency solved by measure 40 of the solver 30; its report 1 (number 12) of the own
// node with one part whose parameters name definitions of each format, with and without allowed values.
class HlasSitFormTest : public EntityBaseTest
{
protected:
    // Seeds the rows the tests refer to by fixed keys. The base set-up has to run first, since it
    // provides the database and the node keys used in the statements.
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A fatal assertion in the base set-up only returns from that function, so it is checked
        // here; without this the inserts would run on a set-up that was skipped or had failed.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The type of measure 40 is looked up by its GUID, and the key found is put into the
        // statement as text.
        const QString measure = QString::number(TypeKey(CRsAnPrj::kPlanMeasureGuid));
        // Parents come before the rows that refer to them: organisation, solver, measure, event,
        // report, part, parameter. In each statement "#" becomes the own node's key and "M," the
        // measure type's key, so a seeded text must not contain "#" or a capital M followed by a
        // comma. The loop takes each statement by value because replace() changes the string in
        // place.
        for (QString sql : {
                 u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (20, 'G-O-20', #, 'Kraj'), (21, 'G-O-21', #, "
                 "'Obec')"_s,
                 u"INSERT INTO Res (nRes, gRes, nUzlu, NazRes, nOrg) VALUES (30, 'G-R-30', #, 'Štáb', 20)"_s,
                 u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, nRes, IdeAnPrj, NazAnPrj, KodReseni) VALUES "
                 "(40, 'G-AP-40', #, M, 30, 'R1', 'Řešení povodně', 1)"_s,
                 u"INSERT INTO Udal (nUdal, gUdal, nUzlu, IdeEvidUdal, nAnPrj) VALUES (10, 'G-UD-10', #, 'KS''12', "
                 "40)"_s,
                 u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, nUdal, PorHlas, IdeHlas, NazHlas, DatSit) VALUES (1, "
                 "'G-H-1', #, 10, 12, 'S01', 'Povodeň', {ts '2026-03-01 08:30:00'})"_s,
                 u"INSERT INTO HlasCast (nHlasCast, gHlasCast, nUzlu, nHlas, PorHlasCast, NazHlasCast) VALUES (2, "
                 "'G-HC-2', #, 1, 1, 'Stav')"_s,
                 u"INSERT INTO SitPar (nSitPar, gSitPar, nUzlu, NazSitPar, KodSitPar) VALUES (1, 'G-SP-1', #, "
                 "'Hladina', 0), (2, 'G-SP-2', #, 'Popis', 0), (3, 'G-SP-3', #, 'Průtok', 1), (4, 'G-SP-4', #, "
                 "'Srážky', 1), (5, 'G-SP-5', #, 'Počátek', 2), (6, 'G-SP-6', #, 'Jiné', NULL)"_s,
                 u"INSERT INTO SitParHodn (nSitParHodn, gSitParHodn, nUzlu, nSitPar, HodnParText, HodnParNum) VALUES "
                 "(11, 'G-V-11', #, 1, 'nízká', NULL), (12, 'G-V-12', #, 3, NULL, 10)"_s,
                 u"INSERT INTO HlasPar (nHlasPar, gHlasPar, nUzlu, nHlasCast, nSitPar, PorHlasPar) VALUES (31, "
                 "'G-HP-31', #, 2, 1, 1), (32, 'G-HP-32', #, 2, 2, 2), (33, 'G-HP-33', #, 2, 3, 3), (34, 'G-HP-34', "
                 "#, 2, 4, 4), (35, 'G-HP-35', #, 2, 5, 5), (36, 'G-HP-36', #, 2, 6, 6)"_s,
             })
            Db().ExecuteSQL(sql.replace(u'#', QString::number(m_nOwnNode)).replace(u"M,"_s, measure + u","_s));
        m_recorder.emplace();
    }
    // Also runs after a failed assertion. The URL opener is dropped because tests install lambdas
    // that refer to their own local lists, which are gone by now. The recorder goes before the
    // base tear-down, as it sits on top of the base fixture's document manager.
    void TearDown() override
    {
        QelSetUrlOpener({});
        m_recorder.reset();
        EntityBaseTest::TearDown();
    }
    // Opens the report with the given nHlas, by default the seeded report 1, as the own node. The
    // node is set before the form exists, because what the form offers depends on whether the
    // report is the node's own. The pointer is of use only until m_frames is cleared, and callers
    // assert that it is not null.
    CHlasSitForm* Open(long key = 1)
    {
        Param().SetCurNode(m_nOwnNode);
        return OpenInFrame<CRsHlas>(m_frames, new CHlasSitForm, kTplHlasSitForm, u"Hlas.nHlas = %1"_s.arg(key));
    }
    // Selects the parameter row with the given nHlasPar in the form's list. It returns void
    // because ASSERT_GE needs that; when the key is not listed, only this helper ends and the
    // calling test goes on with the failure recorded.
    static void SelectParameter(CHlasSitForm* form, long key)
    {
        CZyrListView* list = form->GetParList();
        const int row = list->FindRowByKey(key);
        ASSERT_GE(row, 0) << key;
        list->SelectRow(row);
        // Lets events queued by the selection run, so the value controls have been switched before
        // the caller looks at them.
        QApplication::processEvents();
    }
    // Returns those of the given ids whose control exists and is not hidden, in the order asked
    // for and not in the order on the screen.
    static QStringList Shown(CHlasSitForm* form, std::initializer_list<int> ids)
    {
        QStringList shown;
        // isHidden() tells whether the control itself was hidden. isVisible() would also be false
        // for a control on a tab page that is not the current one, and the result would then
        // depend on the tab.
        for (const int id : ids)
            if (form->GetControl(id) && !form->GetControl(id)->isHidden())
                shown << QString::number(id);
        return shown;
    }
    // Gives one string for each row, its values joined by "|" and a null written as "<NULL>", for
    // example "S01|<NULL>".
    QStringList Rows(const QString& sql) { return QueryRows(Db(), sql); }

    // Each request as "template", then for a product request "|search result solver scope|filter", then for a
    // command's "|export mode|file name|record keys".
    QStringList Opened() const
    {
        // The two parts are tested independently, so a request that is both writes both. A sent
        // report gives "template|00||8|file|1": both flags off, an empty filter, export mode 8,
        // the file name and record key 1. A request of neither kind leaves just the template
        // number.
        QStringList opened;
        for (const COpenRecorder::SOpened& open : m_recorder->m_opened) {
            QString text = QString::number(open.templateId);
            // The filter is appended after the arg() calls, so a percent sign in its LIKE pattern
            // is never taken for a place marker.
            if (const auto* request = open.RequestAs<CQelParamCreate>())
                text += u"|%1%2|"_s.arg(request->m_bSearchResult).arg(request->m_bSolverScope) + request->m_strFilter;
            if (const auto* command = open.RequestAs<CQelCommandParam>()) {
                QStringList keys;
                for (const long key : command->m_recordKeys)
                    keys << QString::number(key);
                // File name and keys go into one arg() call, which fills both markers at once; a
                // percent sign in the file name is therefore not filled with the keys.
                text += u"|%1|%2|%3"_s.arg(command->m_nExportMode).arg(command->m_strFileName, keys.join(u','));
            }
            opened << text;
        }
        return opened;
    }
    // Installed over the fixture's document manager for the test.
    std::optional<COpenRecorder> m_recorder;
};

// One form goes through all the cases, so each selection also has to hide the control that the
// previous one showed. The expected control follows from the seeded rows: parameter 33 names
// definition 3, whose format is 1 and which has the allowed value 10, so the number combo shows;
// parameter 34 names definition 4 of the same format without allowed values, so the edit shows.
TEST_P(HlasSitFormTest, TheParametersDefinitionShowsTheValueControlOfItsFormat)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    const struct
    {
        long parameter;
        // Control ids as text, in the order in which they are asked for below.
        QStringList shown;
    } cases[] = {
        {31, {u"8909"_s, u"8959"_s}}, // text with allowed texts: their combo
        {32, {u"8910"_s, u"8959"_s}}, // text without: the free edit
        {33, {u"8912"_s, u"8959"_s}}, // number with allowed numbers: their combo
        {34, {u"8914"_s, u"8959"_s}}, // number without: the free edit
        {35, {u"8963"_s, u"8959"_s}}, // date
        {36, {}},                     // no format: no value and no note
        {31, {u"8909"_s, u"8959"_s}}, // back to the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter);
        SelectParameter(form, c.parameter);
        EXPECT_EQ(Shown(form, {kHodnParText, kHodnParTextCb, kHodnParNum, kHodnParNumCb, kHodnParDat, kPoznHlasPar}),
                  c.shown);
        // Pictures are saved only when the variable names a folder. The tab is switched for the
        // picture alone, as the check above does not depend on it. The first and last case share
        // parameter 31, so the later picture replaces the earlier one.
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty() && form->GetTabs()) {
            form->GetTabs()->setCurrentIndex(2);
            form->GetContent()->grab().save(folder + u"/1731-parameter-%1.png"_s.arg(c.parameter));
        }
    }
}

// The value goes through the control that shows, and the combo lists only the definition's allowed values.
TEST_P(HlasSitFormTest, AValueIsSavedThroughTheControlItsDefinitionShows)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // Both values are saved through the same form, first the free number and then the chosen one,
    // so the second edit also shows that the first save let go of the record.
    SelectParameter(form, 34);
    ZyrSendCommand(form, kCmdBeginEdit);
    ::Type(*form, kHodnParNum, u"12,5"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{});
    SelectParameter(form, 33);
    auto* combo = dynamic_cast<QComboBox*>(form->GetControl(kHodnParNumCb));
    ASSERT_NE(combo, nullptr);
    // The combo starts with an empty entry, which puts the allowed value 10 at index 1, the index
    // chosen below. The allowed text of definition 1 must not appear here.
    EXPECT_EQ(ComboItems(*combo), (QStringList{QString(), u"10"_s}));
    ZyrSendCommand(form, kCmdBeginEdit);
    combo->setCurrentIndex(1);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{});
    // The numbers are compared inside SQL and turned into letters, so the result does not depend
    // on how a database prints decimals. The typed "12,5" has to arrive as 12.5, which gives
    // "34|a", and the chosen 10 gives "33|b". Having just these two rows also shows that no other
    // parameter received a value.
    EXPECT_EQ(Rows(u"SELECT nHlasPar, CASE WHEN HodnParNum = 12.5 THEN 'a' WHEN HodnParNum = 10 THEN 'b' END FROM "
                   "HlasPar WHERE HodnParNum IS NOT NULL ORDER BY nHlasPar"_s),
              (QStringList{u"33|b"_s, u"34|a"_s}));
}

// The event too: a report without one would be saved as a template and leave the reports.
TEST_P(HlasSitFormTest, TheEventNameIdentAndAPersonsSurnameAndOrganisationAreRequired)
{
    // Each refused case leaves one required field empty while the ones checked before it are
    // filled, so exactly one message is expected. A reporter is optional: with the first name,
    // surname and organisation all empty the save passes, but a first name alone asks for the
    // surname, and a surname asks for the organisation.
    const struct
    {
        const char* name;
        // Texts typed into the fields; an empty one clears what the field showed.
        QString event, nazHlas, ideHlas, jmeno, prijmeni, org;
        QStringList boxes;
        int focused; // the field the refusal puts the caret into
    } cases[] = {
        {"no event",
         {},
         u"Povodeň"_s,
         u"S01"_s,
         {},
         {},
         {},
         {u"Pole \"Evid.č.kriz.sit.\" není vyplněné !"_s},
         kIdeEvidUdal},
        {"no name", u"KS'12"_s, {}, u"S01"_s, {}, {}, {}, {u"Pole \"Název hlášení\" není vyplněné !"_s}, kNazHlas},
        {"no ident", u"KS'12"_s, u"Povodeň"_s, {}, {}, {}, {}, {u"Pole \"Ident. šabl.\" není vyplněné !"_s}, kIdeHlas},
        {"a first name alone",
         u"KS'12"_s,
         u"Povodeň"_s,
         u"S01"_s,
         u"Jan"_s,
         {},
         {},
         {u"Pole \"Hlásí (příjmení a jméno)\" není vyplněné !"_s},
         kPrijmeni},
        {"a surname without organisation",
         u"KS'12"_s,
         u"Povodeň"_s,
         u"S01"_s,
         u"Jan"_s,
         u"Novák"_s,
         {},
         {u"Pole \"Název organizace\" není vyplněné !"_s},
         kNazOrg},
        {"nobody reports", u"KS'12"_s, u"Povodeň"_s, u"S01"_s, {}, {}, {}, {}, 0},
    };
    // An event that no measure solves yet: its number alone names it.
    Db().ExecuteSQL(u"UPDATE Udal SET nAnPrj = NULL"_s);
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdBeginEdit);
        ASSERT_NE(form->GetState(), CZyrRecordView::kBrowse);
        // The event as the user empties it and leaves the field: the report lets go of the event it showed.
        UserTypes(form, kIdeEvidUdal, c.event);
        ZyrSendCommand(form->GetControl(kIdeEvidUdal), kCmdCommit);
        // The fields are typed in every case, the empty ones too, so nothing shown from the stored
        // report can fill a gap that the case is about.
        for (const auto& [id, text] :
             {std::pair{kNazHlas, c.nazHlas}, std::pair{kIdeHlas, c.ideHlas}, std::pair{kJmeno, c.jmeno},
              std::pair{kPrijmeni, c.prijmeni}, std::pair{kNazOrg, c.org}})
            ::Type(*form, id, text);
        // Saved from another field: the refusal takes the caret into the empty one.
        form->GetControl(kPoznHlas)->setFocus();
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(m_boxes.m_texts, c.boxes);
        // Zero marks the case whose save is accepted, where the place of the caret is not checked.
        if (c.focused) {
            // The window is asked for its focus widget, because that answer also holds when the
            // window is not the active one, as can happen in a test run.
            EXPECT_EQ(ZyrGetControlId(form->window()->focusWidget()), c.focused);
        }
        // The event's field was emptied on the form in the first case, yet the stored link has to
        // stay at event 10.
        EXPECT_EQ(Rows(u"SELECT nUdal FROM Hlas WHERE nHlas = 1"_s), QStringList{u"10"_s}) << "still a report";
        ZyrSendCommand(form, kCmdCancelEdit);
    }
    // The one accepted save wrote the same name and identifier as seeded and no reporter, so the
    // row must read as at the start. Any refused case that had been stored would show here.
    EXPECT_EQ(Rows(u"SELECT NazHlas, IdeHlas, nOsobyHlas FROM Hlas WHERE nHlas = 1"_s),
              QStringList{u"Povodeň|S01|<NULL>"_s});
}

// Each command is expected to open an overview whose filter is built from what the form shows: the
// situation, the time of the report, the selected parameter or the solver.
TEST_P(HlasSitFormTest, TheOverviewsFilterTheSameSituationAsSqlText)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The selected parameter supplies the last filter part: it stands in part 1 at position 3 and
    // its definition is named "Průtok".
    SelectParameter(form, 33);
    // The quote in the event's number KS'12 has to be doubled inside the SQL text, and the percent
    // sign after it makes the pattern match numbers that begin with it. KodReseni = 1 comes from
    // measure 40, which solves the event.
    const QString situation = u"AnPrj.KodReseni = 1 AND Udal.IdeEvidUdal LIKE 'KS''12%' {escape '\\'}"_s;
    const QString time = u" AND Hlas.DatSit = {ts '2026-03-01 08:30:00'}"_s;
    const QString parameter = u" AND HlasCast.PorHlasCast = 1 AND HlasPar.PorHlasPar = 3 AND SitPar.NazSitPar = "
                              "'Průtok'"_s;
    const struct
    {
        int command;
        // In the format of Opened: template, the flags for search result and solver scope, then
        // the filter. "1738|11|Hlas.nHlas = 1" is template 1738 with both flags on, limited to
        // report 1.
        QString request;
    } cases[] = {
        {kParametersOfReport, u"1738|11|Hlas.nHlas = 1"_s},
        {kParametersOfSituation, u"1738|11|"_s + situation},
        {kParametersAtTime, u"1738|11|"_s + situation + time},
        {kParameterOfSituation, u"1738|11|"_s + situation + parameter},
        {kParameterAtTime, u"1738|11|"_s + situation + time + parameter},
        {kSolverParameters, u"1738|11|"_s + situation + u" AND Res.nRes = 30"_s},
        {kReportsOfSituation, u"1729|11|"_s + situation},
        {kReportsAtTime, u"1729|11|"_s + situation + time},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Emptied before each command, so the comparison sees only what this command opened.
        m_recorder->m_opened.clear();
        ZyrSendCommand(form, c.command);
        EXPECT_EQ(Opened(), QStringList{c.request});
    }
    // An overview saves the report being edited first and opens nothing when that save is refused.
    m_recorder->m_opened.clear();
    ZyrSendCommand(form, kCmdBeginEdit);
    ::Type(*form, kNazHlas, QString());
    ZyrSendCommand(form, kParametersOfReport);
    EXPECT_EQ(Opened(), QStringList{});
}

// The file name is made of the own node's PorUzlu and the report's PorHlas. With node number 3 and
// report number 12 it is "Hlaseni_3_12.nst"; a null node number is written as 0.
TEST_P(HlasSitFormTest, SendingNamesTheFileAfterTheOwnNodeAndTheReportNumber)
{
    const QString desktop = GetDesktopFolder();
    const struct
    {
        const char* name;
        QString nodeChange;
        QString file;
    } cases[] = {
        {"a node without a number", u"UPDATE Uzle SET PorUzlu = NULL WHERE nUzlu = #"_s, u"Hlaseni_0_12.nst"_s},
        {"the node's number", u"UPDATE Uzle SET PorUzlu = 3 WHERE nUzlu = #"_s, u"Hlaseni_3_12.nst"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case table is constant and replace() changes its string, so a copy is filled in.
        QString change = c.nodeChange;
        Db().ExecuteSQL(change.replace(u'#', QString::number(m_nOwnNode)));
        // A new form is opened after each change of the node's row, so the name is made from the
        // changed number.
        auto* form = Open();
        ASSERT_NE(form, nullptr);
        m_recorder->m_opened.clear();
        ZyrSendCommand(form, kSend);
        // The request carries both flags off, an empty filter, export mode 8, the full path on the
        // desktop and the key of report 1.
        EXPECT_EQ(Opened(), QStringList{u"%1|00||8|%2|1"_s.arg(kCmdTransfer).arg(desktop + c.file)});
        // The form is closed before the node's row changes again.
        m_frames.clear();
    }
}

// What the pdf buttons offer and do on the own report: the limits of an attached file, the buttons by the document and
// the state, and the removal of the document.
TEST_P(HlasSitFormTest, TheOwnReportTakesAPdfUpToItsLimitShowsAndRemovesIt)
{
    QTemporaryDir folder;
    // Makes a file of exactly the given size in the temporary folder and returns its path. The
    // checks are EXPECT and not ASSERT because the lambda returns a value, which a fatal assertion
    // could not do.
    const auto file = [&folder](const char* name, qint64 size) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("%PDF-1.4\n");
        // The file is stretched behind its short header, so its length can be set to the byte
        // without writing the content.
        out.resize(size);
        return path;
    };
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // Asks the form anew at each call, so the same line can be checked after every change of
    // state.
    const auto buttons = [form] { return Shown(form, {kInsertPdf, kShowPdf, kRemovePdf}); };
    EXPECT_EQ(buttons(), QStringList{u"8807"_s}) << "own and without a document";

    const struct
    {
        const char* name;
        qint64 size;
        // "%1" stands for the full path, which is known only once the file has been made.
        QStringList boxes;
    } refused[] = {
        {"Zprava.txt", 100, {u"Soubor dokumentu '%1' nemá příponu 'pdf' !"_s}},
        {"Velka.pdf",
         16778240,
         {u"Soubor dokumentu '%1' je větší než je maximálně povoleno!\n(max: 16384 KB, je: 16385 KB)"_s}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        m_boxes.m_texts.clear();
        const QString path = file(c.name, c.size);
        form->StorePdf(path);
        EXPECT_EQ(m_boxes.m_texts, QStringList{c.boxes.front().arg(path)});
        // A refused file must leave no row behind, which also keeps the table empty for the count
        // after the accepted one.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Soub"_s), QStringList{u"0"_s});
    }
    m_boxes.m_texts.clear();
    // Two borders at once: the extension is accepted in capitals, and a size of exactly 16384 KB,
    // or 16777216 bytes, still passes. The refused file above was 1024 bytes longer, hence 16385
    // KB in its message.
    form->StorePdf(file("Zprava.PDF", 16777216));
    EXPECT_EQ(m_boxes.m_texts, QStringList{});
    EXPECT_EQ(Rows(u"SELECT s.DelkaSoub, CASE WHEN s.NazSoub = s.gSoub THEN 'A' END FROM Hlas h JOIN Soub s ON "
                   "s.nSoub = h.nSoub WHERE h.nHlas = 1"_s),
              QStringList{u"16777216|A"_s})
        << "the largest file is taken, its name is not: it is named after its GUID";
    // With a document attached, inserting is no longer offered; showing and removing are.
    EXPECT_EQ(buttons(), (QStringList{u"8808"_s, u"8809"_s}));
    ZyrSendCommand(form, kCmdBeginEdit);
    EXPECT_EQ(buttons(), QStringList{}) << "none while editing";
    ZyrSendCommand(form, kCmdCancelEdit);

    QList<QUrl> opened;
    // Takes the place of the desktop's viewer: the address is noted and success reported, so
    // nothing is started on the machine that runs the test.
    QelSetUrlOpener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    ZyrSendCommand(form, kShowPdf);
    // The written file is named after the report's number 12, not after the stored name, which is
    // a GUID.
    const QString shown = GetTempFolder() + u"Hlaseni 12.pdf"_s;
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(shown)});
    // The whole document has to reach the disk, all 16777216 bytes of it.
    EXPECT_EQ(QFileInfo(shown).size(), 16777216);

    // The GUID is read before the removal, since the row is gone afterwards and the deletion
    // record in ZyrDel can be found only by it.
    const QStringList stored = Rows(u"SELECT gSoub FROM Soub"_s);
    ASSERT_EQ(stored.size(), 1);
    form->RemovePdf(true);
    EXPECT_EQ(Rows(u"SELECT nSoub FROM Hlas WHERE nHlas = 1"_s), QStringList{u"<NULL>"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Soub"_s), QStringList{u"0"_s}) << "the document goes with its data";
    EXPECT_EQ(Rows(u"SELECT NazTabulky FROM ZyrDel WHERE gDel = '%1'"_s.arg(stored[0])), QStringList{u"Soub"_s})
        << "the other nodes delete it too";
    // The buttons are back where they began, so another document could be attached.
    EXPECT_EQ(buttons(), QStringList{u"8807"_s});
}

// Another node's report is only viewed, and only a document stored as a pdf reaches the disk.
TEST_P(HlasSitFormTest, AReceivedReportsDocumentIsWrittenOutOnlyAsAPdf)
{
    // A script that came as the document, written while the row was the own node's.
    Db().ExecuteSQL(
        u"INSERT INTO Soub (nSoub, gSoub, nUzlu, ExtSoub) VALUES (50, 'G-S-50', %1, 'sh')"_s.arg(m_nOwnNode));
    // The content is written through the record set, in the order open, edit, set, update; the
    // plain insert above gave the row only its keys and extension.
    CRsSoub script;
    script.Initialize();
    script.SetKeyFilter(50);
    ASSERT_TRUE(script.Open());
    script.Edit();
    script.m_DataSoub.SetData(QByteArray("#!/bin/sh\n"));
    script.Update();
    script.Close();
    // Only now does the document pass to the other node, together with report 7, which is inserted
    // as that node's and links it.
    Db().ExecuteSQL(u"UPDATE Soub SET nUzlu = %1"_s.arg(m_nOtherNode));
    Db().ExecuteSQL(u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, nUdal, PorHlas, IdeHlas, NazHlas, nSoub) VALUES (7, "
                    "'G-H-7', %1, 10, 7, 'S01', 'Cizí', 50)"_s.arg(m_nOtherNode));
    QList<QUrl> opened;
    QelSetUrlOpener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    // The temporary folder outlives the test, so files left by an earlier run are deleted first;
    // otherwise the checks below that nothing was written could fail because of them.
    QFile::remove(GetTempFolder() + u"Hlaseni 7.sh"_s);
    QFile::remove(GetTempFolder() + u"Hlaseni 7.pdf"_s);
    auto* form = Open(7);
    ASSERT_NE(form, nullptr);
    // For another node's report neither inserting nor removing is offered, only showing.
    EXPECT_EQ(Shown(form, {kInsertPdf, kShowPdf, kRemovePdf}), QStringList{u"8808"_s});
    ZyrSendCommand(form, kShowPdf);
    // The name in the message is built from report number 7 and the stored extension "sh".
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Soubor dokumentu 'Hlaseni 7.sh' nemá příponu 'pdf' !"_s});
    EXPECT_EQ(opened, QList<QUrl>{});
    // Both names are checked: the script must not be written under its own extension, nor under
    // the one of a pdf.
    EXPECT_FALSE(QFile::exists(GetTempFolder() + u"Hlaseni 7.sh"_s));
    EXPECT_FALSE(QFile::exists(GetTempFolder() + u"Hlaseni 7.pdf"_s));
    // The button is hidden here, so the removal is called directly; it has to refuse by itself and
    // leave the link to document 50.
    form->RemovePdf(true);
    EXPECT_EQ(Rows(u"SELECT nSoub FROM Hlas WHERE nHlas = 7"_s), QStringList{u"50"_s}) << "not removed here";
}

// Closing drops an unsaved new report without a question and offers an edited report of the own node for saving.
TEST_P(HlasSitFormTest, ClosingAsksOnlyAboutAnEditedReport)
{
    const struct
    {
        const char* name;
        bool newReport;
        QStringList boxes;
    } cases[] = {
        {"a new report", true, {}},
        {"the edited report", false, {u"Přejete si před zavřením formuláře záznam uložit ?"_s}},
    };
    // Yes is the answer in both cases. If the new report did raise the question, it would be saved
    // and appear as a second row in the last check.
    m_boxes.m_answer = EZyrAnswer::Yes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_frames.clear();
        Param().SetCurNode(m_nOwnNode);
        // The filter on key 0 matches no row, so the form for adding starts on a new record. The
        // other case opens the stored report 1 and has to be put into editing by a command.
        auto* form = c.newReport
                         ? OpenInFrame<CRsHlas>(m_frames, new CHlasSitFormAdd, kTplHlasSitFormAdd, u"Hlas.nHlas = 0"_s)
                         : Open();
        ASSERT_NE(form, nullptr);
        if (!c.newReport)
            ZyrSendCommand(form, kCmdBeginEdit);
        ASSERT_EQ(form->GetState(), c.newReport ? CZyrRecordView::kNew : CZyrRecordView::kEdit);
        ::Type(*form, kNazHlas, QString::fromUtf8(c.name));
        ::Type(*form, kIdeHlas, u"S02"_s);
        m_boxes.m_texts.clear();
        // True in both cases: the form may close, whether the record was dropped or saved.
        EXPECT_TRUE(form->SaveBeforeClose());
        EXPECT_EQ(m_boxes.m_texts, c.boxes);
    }
    // The name typed is the case's own name, so the row tells which case wrote it. Only report 1
    // is left, with both of its typed texts.
    EXPECT_EQ(Rows(u"SELECT nHlas, NazHlas, IdeHlas FROM Hlas ORDER BY nHlas"_s),
              QStringList{u"1|the edited report|S02"_s});
}

// The organisation's form opens for a report whose reporter names one, and for no other.
TEST_P(HlasSitFormTest, MoreAboutTheOrganisationOpensItOnlyForAReporterWithOne)
{
    // Person 70 belongs to organisation 21 and is the reporter of report 2, while the seeded
    // report 1 has no reporter.
    Db().ExecuteSQL(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, IdeOsoby, Jmeno, Prijmeni, nOrg) VALUES (70, "
                    "'G-OS-70', %1, 'OS1', 'Jan', 'Novák', 21)"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, nUdal, PorHlas, IdeHlas, NazHlas, nOsobyHlas) VALUES (2, "
                    "'G-H-2', %1, 10, 13, 'S01', 'Povodeň', 70)"_s.arg(m_nOwnNode));
    const struct
    {
        long report;
        // Just a template number, because this request carries neither a filter nor a command
        // part.
        QStringList opened;
    } cases[] = {
        {2, {QString::number(kTplOrgExtForm)}}, // the reporter's organisation "Obec"
        {1, {}},                                // no reporter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        auto* form = Open(c.report);
        ASSERT_NE(form, nullptr);
        m_recorder->m_opened.clear();
        ZyrSendCommand(form, kOrgVice);
        EXPECT_EQ(Opened(), c.opened);
    }
}

// A person picked for the report brings the organisation; a row picked through another command changes nothing.
TEST_P(HlasSitFormTest, APickedPersonFillsThePersonsFieldsAndOrganisation)
{
    Db().ExecuteSQL(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, IdeOsoby, Jmeno, Prijmeni, nOrg) VALUES (70, "
                    "'G-OS-70', %1, 'OS1', 'Jan', 'Novák', 21)"_s.arg(m_nOwnNode));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // A record set standing on person 70 plays the row the user picked from the list.
    CRsOsoby picked;
    picked.Initialize();
    picked.SetKeyFilter(70);
    ASSERT_TRUE(picked.Open() && !picked.IsEOF());
    // Organisation, surname, first name and identifier as the form shows them, joined by "|"; four
    // empty fields give "|||".
    const auto fields = [form] {
        QStringList texts;
        for (const int id : {kNazOrg, kPrijmeni, kJmeno, kIdeOsoby})
            texts << ZyrGetWindowText(form->GetControl(id));
        return texts.join(u'|');
    };
    // The same row is offered twice. Under the id of another control it must be ignored; under
    // kPickOsoby it fills the fields.
    form->ExchangeSingleControl(kNazHlas, &picked, false, nullptr);
    EXPECT_EQ(fields(), u"|||"_s);
    form->ExchangeSingleControl(kPickOsoby, &picked, false, nullptr);
    EXPECT_EQ(fields(), u"Obec|Novák|Jan|OS1"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{});
    // The join shows both effects: the report links person 70, and that person still belongs to
    // organisation 21.
    EXPECT_EQ(Rows(u"SELECT h.nOsobyHlas, o.nOrg FROM Hlas h JOIN Osoby o ON o.nOsoby = h.nOsobyHlas WHERE h.nHlas = "
                   "1"_s),
              QStringList{u"70|21"_s});
}

// The sum saves the report first, does nothing more when that save is refused, and shows the summed values after it.
TEST_P(HlasSitFormTest, SummingSavesTheReportFirstAndShowsTheSumsOfTheOtherReports)
{
    // Adds two reports that agree with report 1 in event, identifier, time, part number and
    // parameter position. "#" makes report 2 the own node's and "@" makes report 3 the other
    // node's, so the sum has to take in both: 7 + 5 = 12.
    for (QString sql : {
             u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, nUdal, PorHlas, IdeHlas, NazHlas, DatSit) VALUES (2, 'G-H-2', #, "
             "10, 13, 'S01', 'Obec A', {ts '2026-03-01 08:30:00'}), (3, 'G-H-3', @, 10, 14, 'S01', 'Obec B', "
             "{ts '2026-03-01 08:30:00'})"_s,
             u"INSERT INTO HlasCast (nHlasCast, gHlasCast, nUzlu, nHlas, PorHlasCast, NazHlasCast) VALUES (4, "
             "'G-HC-4', #, 2, 1, 'Stav'), (5, 'G-HC-5', @, 3, 1, 'Stav')"_s,
             u"INSERT INTO HlasPar (nHlasPar, gHlasPar, nUzlu, nHlasCast, nSitPar, PorHlasPar, HodnParNum) VALUES (41, "
             "'G-HP-41', #, 4, 3, 3, 7), (51, 'G-HP-51', @, 5, 3, 3, 5)"_s,
         })
        Db().ExecuteSQL(sql.replace(u'#', QString::number(m_nOwnNode)).replace(u'@', QString::number(m_nOtherNode)));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // Agrees to the question that the sum asks once the report has been saved.
    m_boxes.m_answer = EZyrAnswer::Yes;
    ZyrSendCommand(form, kCmdBeginEdit);
    ::Type(*form, kNazHlas, QString());
    ZyrSendCommand(form, kSum);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Název hlášení\" není vyplněné !"_s}) << "no question after it";
    // Parameter 33 has to stay without a value, so the refused save really stopped the sum.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM HlasPar WHERE nHlasPar = 33 AND HodnParNum IS NOT NULL"_s),
              QStringList{u"0"_s});

    ::Type(*form, kNazHlas, u"Souhrn"_s);
    // The refused save left the form in editing, so the new name continues the same edit and no
    // second edit command is sent.
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kSum);
    // One row shows both steps: the name typed just before was saved, and the sum was stored in
    // parameter 33. Message texts are printed on failure, since a refusal there would explain it.
    EXPECT_EQ(Rows(u"SELECT h.NazHlas, CASE WHEN p.HodnParNum = 12 THEN 'sum' END FROM Hlas h JOIN HlasCast c ON "
                   "c.nHlas = h.nHlas JOIN HlasPar p ON p.nHlasCast = c.nHlasCast WHERE p.nHlasPar = 33"_s),
              QStringList{u"Souhrn|sum"_s})
        << m_boxes.m_texts.join(u'|').toStdString();
    // The list is read as well as the table, because the sum could be stored while the form went
    // on showing the empty value.
    CZyrListView* parameters = form->GetParList();
    EXPECT_EQ(parameters->GetCellText(parameters->FindRowByKey(33), parameters->FindColumn(u"varHodnPar"_s)), u"12"_s)
        << "read again after the sum";
}

// "Vytvořit doc" saves the report being edited first and hands over the document of what was saved; a refused save
// writes nothing.
TEST_P(HlasSitFormTest, TheDocumentHoldsTheSavedReport)
{
    // The document is turned back into text by the converter, so the test depends on that program
    // being installed.
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    QStringList handed;
    // Notes the path of each document handed over instead of opening it.
    GetWord().SetOpener([&handed](const QString& path) {
        handed << path;
        return true;
    });
    // The document is handed over when a transaction finishes, so the test hooks the hand-over to
    // that moment.
    CZyrTransaction::SetFinishedHook([] { GetWord().HandOver(); });
    // Both hooks are global and one refers to the local list. The guard removes them even when an
    // assertion ends the test early, and it is destroyed before the list because it was declared
    // after it.
    const auto restore = qScopeGuard([] {
        CZyrTransaction::SetFinishedHook({});
        GetWord().SetOpener({});
    });
    const struct
    {
        const char* name;
        QString nazHlas;
        QStringList boxes;
        // Texts the document must contain; an empty list marks the case in which no document may
        // be made.
        QStringList texts;
    } cases[] = {
        {"a refused save", QString(), {u"Pole \"Název hlášení\" není vyplněné !"_s}, {}},
        {"the saved name",
         u"Povodeň na Labi"_s,
         {},
         {u"Č. hláš: 12"_s, u"Povodeň na Labi"_s, u"Ident. šabl.: S01"_s, u"1.3.2026 8:30:00"_s, u"KS'12"_s,
          u"Řešení povodně"_s, u"R1"_s, u"Stav"_s, u"Hladina:"_s, u"Průtok:"_s, u"Počátek:"_s}},
    };
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        handed.clear();
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdBeginEdit);
        ::Type(*form, kNazHlas, c.nazHlas);
        ZyrSendCommand(form, kZepo);
        EXPECT_EQ(m_boxes.m_texts, c.boxes);
        if (c.texts.isEmpty()) {
            EXPECT_EQ(handed, QStringList{});
            // Returns the form to the stored report, so the next case begins an edit of its own.
            ZyrSendCommand(form, kCmdCancelEdit);
            continue;
        }
        ASSERT_EQ(handed.size(), 1);
        QFile file(handed.front());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString error;
        const std::optional<QByteArray> text = CZyrOfficeConverter::Convert(file.readAll(), u"docx"_s, u"txt"_s, error);
        file.close();
        // Deleted before the conversion is judged, so a failed assertion leaves no document
        // behind.
        QFile::remove(handed.front());
        ASSERT_TRUE(text.has_value()) << error.toStdString();
        const QString read = QString::fromUtf8(*text);
        for (const QString& expected : c.texts)
            EXPECT_TRUE(read.contains(expected)) << expected.toStdString() << "\n" << read.toStdString();
        // The new name also begins with "Povodeň", so the old one is recognised by the line break
        // right after it: "Povodeň na Labi" does not match.
        EXPECT_FALSE(read.contains(u"Povodeň\n"_s)) << "the name before the save";
    }
    EXPECT_EQ(Rows(u"SELECT NazHlas FROM Hlas WHERE nHlas = 1"_s), QStringList{u"Povodeň na Labi"_s});
}

// The event's number and the reporting person's identifier typed into a report: a number of no event is refused by
// the field's label (the report adds no event), an identifier of no person asks for the person's surname, by which a
// person is added; the identifier of a stored person links that person and shows the name. Nothing else is stored.
TEST_P(HlasSitFormTest, ATypedEventOrPersonOfNoRowIsRefusedAndAStoredPersonIsLinked)
{
    Db().ExecuteSQL(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, IdeOsoby, Prijmeni, Jmeno) VALUES "
                    "(7, 'G-OS-7', %1, 21, 'OS7', 'Malý', 'Jan')"_s.arg(m_nOwnNode));
    const struct
    {
        int field;
        // Typed into the field alone; the rest of the report stays as stored.
        QString typed;
        QStringList told;
        QString person; // the report's person after
        QString shownSurname;
    } cases[] = {
        {kIdeEvidUdal,
         u"KS-99"_s,
         {u"Evid.č.kriz.sit. s hodnotou \"KS-99\" není uveden v číselníku,\nzadejte tuto hodnotu do číselníku nebo "
          "číselník aktualizujte !"_s},
         u"<NULL>"_s,
         QString()},
        {kIdeOsoby, u"OS9"_s, {u"Pole \"Hlásí (příjmení a jméno)\" není vyplněné !"_s}, u"<NULL>"_s, QString()},
        {kIdeOsoby, u"OS7"_s, {}, u"7"_s, u"Malý"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Takes away the reporter that an earlier case may have linked, so every case starts
        // without one.
        Db().ExecuteSQL(u"UPDATE Hlas SET nOsobyHlas = NULL"_s);
        CHlasSitForm* form = Open();
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        // The helper tells whether the save was accepted, which is expected exactly when the case
        // lists no message.
        EXPECT_EQ(UserTypesAndSaves(form, c.field, c.typed, m_boxes.m_texts), c.told.isEmpty());
        EXPECT_EQ(m_boxes.m_texts, c.told);
        // The event link stays at 10 in every case, also after the unknown number; only the person
        // may change.
        EXPECT_EQ(Rows(u"SELECT nUdal, nOsobyHlas FROM Hlas"_s), QStringList{u"10|"_s + c.person});
        // The tables are read whole, so a row added for the unknown number or identifier would
        // show up.
        EXPECT_EQ(Rows(u"SELECT nUdal, IdeEvidUdal FROM Udal"_s), QStringList{u"10|KS'12"_s});
        EXPECT_EQ(Rows(u"SELECT nOsoby, IdeOsoby, Prijmeni FROM Osoby"_s), QStringList{u"7|OS7|Malý"_s});
        EXPECT_EQ(ZyrGetWindowText(form->GetControl(kPrijmeni)), c.shownSurname);
        ZyrSendCommand(form, kCmdCancelEdit);
    }
}

// The event's number of no event typed while the box that announces a new organisation puts the focus back into the
// organisation's field, then saved: the field of the number never checked what it holds, and the save refuses it as
// that check does, with the focus in it; the event of the report's measure is not linked for it, nothing is stored.
TEST_P(HlasSitFormTest, AnEventNumberOfNoEventTypedWithoutLeavingItsFieldIsRefusedByTheSave)
{
    CHlasSitForm* form = Open();
    ASSERT_TRUE(form);
    UserTypes(form, kNazOrg, u"Nová"_s);
    UserTypes(form, kIdeEvidUdal, u"KS-99"_s);
    // Confirms the situation the test is about: the number was typed last, yet the focus is in the
    // organisation's field. Without it the save would be tried under ordinary conditions.
    ASSERT_EQ(QApplication::focusWidget(), form->GetControl(kNazOrg)) << "the box took the focus back";
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_NE(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(m_boxes.m_texts,
              QStringList{u"Evid.č.kriz.sit. s hodnotou \"KS-99\" není uveden v číselníku,\nzadejte tuto hodnotu do "
                          "číselníku nebo číselník aktualizujte !"_s});
    // The refusal moves the focus from the organisation to the field whose number is wrong.
    EXPECT_EQ(QApplication::focusWidget(), form->GetControl(kIdeEvidUdal));
    EXPECT_EQ(Rows(u"SELECT nUdal, IdeEvidUdal FROM Udal"_s), QStringList{u"10|KS'12"_s});
    EXPECT_EQ(Rows(u"SELECT nHlas, nUdal, nOsobyHlas FROM Hlas"_s), QStringList{u"1|10|<NULL>"_s});
    // The announced organisation was to be added by the save, so the refusal must leave only the
    // two seeded ones.
    EXPECT_EQ(Rows(u"SELECT nOrg FROM Org ORDER BY nOrg"_s), (QStringList{u"20"_s, u"21"_s}));
    ZyrSendCommand(form, kCmdCancelEdit);
}

// A surname, a first name or an identifier of no person typed over the stored reporter is another person: added by
// what the fields show, the surname announced as new, and linked by the report; the stored reporter stays as he was.
TEST_P(HlasSitFormTest, ANameOfNoPersonTypedOverTheReporterAddsThatPerson)
{
    Db().ExecuteSQL(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, IdeOsoby, Jmeno, Prijmeni, nOrg) VALUES (70, "
                    "'G-OS-70', %1, 'OS1', 'Jan', 'Novák', 21)"_s.arg(m_nOwnNode));
    const struct
    {
        int field;
        QStringList told;
        // What the untouched fields show is carried over, except that a new surname also drops the
        // first name: "Nový" over Novák gives a null first name, while "Nový" over Jan keeps
        // Novák. Organisation 21 stays in all of them. Unless typed, the identifier is generated.
        QString added; // identifier, surname, first name and organisation of the person the report links
    } cases[] = {
        {kPrijmeni,
         {u"Hlásí (příjmení a jméno) \"Nový\" dosud není uveden v číselníku !\n\n Při uložení bude automaticky do "
          u"číselníku  "
          "doplněn !"_s},
         u"001|Nový|<NULL>|21"_s},
        {kJmeno, {}, u"002|Novák|Nový|21"_s},
        {kIdeOsoby, {}, u"Nový|Novák|Jan|21"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // Each case starts with person 70 as the reporter again. The persons added by earlier
        // cases stay, which is why the generated identifiers go from 001 to 002 and the order of
        // the cases counts.
        Db().ExecuteSQL(u"UPDATE Hlas SET nOsobyHlas = 70"_s);
        CHlasSitForm* form = Open();
        ASSERT_TRUE(form);
        EXPECT_TRUE(UserTypesAndSaves(form, c.field, u"Nový"_s, m_boxes.m_texts));
        EXPECT_EQ(m_boxes.m_texts, c.told);
        EXPECT_EQ(Rows(u"SELECT o.IdeOsoby, o.Prijmeni, o.Jmeno, o.nOrg FROM Hlas h JOIN Osoby o ON o.nOsoby = "
                       "h.nOsobyHlas"_s),
                  QStringList{c.added});
        // The typed text must not have been written into the stored person's own row.
        EXPECT_EQ(Rows(u"SELECT IdeOsoby, Prijmeni, Jmeno, nOrg FROM Osoby WHERE nOsoby = 70"_s),
                  QStringList{u"OS1|Novák|Jan|21"_s});
        ZyrSendCommand(form, kCmdCancelEdit);
    }
}

// Tests written with TEST_P run only through an instantiation, so without this line none of the
// tests above would be executed.
ZYR_INSTANTIATE_DATABASE_TESTS(HlasSitFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
