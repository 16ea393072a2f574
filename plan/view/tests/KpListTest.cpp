/*
 * Runs the two lists of plan documents, the one for the current node and the one over all nodes,
 * on a small set of database rows. The node and the processor held in Param() are set before a
 * list is opened, because the first list takes its scope from them. The tests check columns and
 * widths, rows and their order, the command that writes a stored PDF out and hands it to an
 * opener, and the reload sent after a deletion. The opener and TMPDIR outlive a test, so the
 * fixture replaces them on set-up and puts them back on tear-down.
 */
#include "plan/view/KpList.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/testkit/ListRows.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "framework/util/ZyrFolders.h"
#include "plan/RsKpZpr.h"
#include "plan/view/PlanTemplateIds.h"
#include "product/core/RsSoub.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/entity/testkit/CommandRecorder.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "registers/contracts/view/SmlouvyPdf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Two processors of the own node with a document each, the first with a stored file, the second in a state without a
// text; a processor of another node with its document; and a solver's document, which no list of processors shows.
class KpListTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        // The written-out files go under this test's own folder: the two database kinds run at once.
        m_tmpDir = qgetenv("TMPDIR");
        // Done before the base set-up and the skip check, because TearDown runs even after a
        // skipped set-up and restores from m_tmpDir.
        qputenv("TMPDIR", m_dir.path().toLocal8Bit());
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // This opener launches nothing; it notes the path and the content as one entry, and a file
        // that cannot be opened leaves the part after the bar empty.
        QelSetUrlOpener([this](const QUrl& url) {
            QFile file(url.toLocalFile());
            m_opened << url.toLocalFile() + u'|' + (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
            return true;
        });
        Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', %1, 'Krajský úřad'), "
                        "(11, 'G-O-11', %1, 'Město')"_s.arg(m_nOwnNode));
        Db().ExecuteSQL(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (30, 'G-Z-30', %1, 11, 'Odbor A'), "
                        "(31, 'G-Z-31', %1, 10, 'Odbor B'), (32, 'G-Z-32', %2, 11, 'Odbor C')"_s.arg(m_nOwnNode)
                            .arg(m_nOtherNode));
        Db().ExecuteSQL(
            u"INSERT INTO Res (nRes, gRes, nUzlu, NazRes) VALUES (40, 'G-R-40', %1, 'Štáb')"_s.arg(m_nOwnNode));
        const long file = StoreFile("%PDF-1.4 plan");
        // Each arg() call fills the lowest marker left, so the own node, the other node and the
        // file key must follow in this order. Document 53 has no processor, only nRes 40, which
        // keeps it out of the lists below.
        Db().ExecuteSQL(u"INSERT INTO Kp (nKp, gKp, nUzlu, nZpr, nRes, NazKp, IdeVerKp, KodStavuKp, nSoub) VALUES "
                        "(50, 'G-K-50', %1, 30, NULL, 'Krizový plán: kraj', '1.0', 1, %3), "
                        "(51, 'G-K-51', %1, 31, NULL, 'Havarijní plán', '2.0', 7, NULL), "
                        "(52, 'G-K-52', %2, 32, NULL, 'Cizí plán', '1.0', 0, NULL), "
                        "(53, 'G-K-53', %1, NULL, 40, 'Řešení', '1.00', 0, NULL)"_s.arg(m_nOwnNode)
                            .arg(m_nOtherNode)
                            .arg(file));
        Param().SetCurNode(m_nOwnNode);
    }
    void TearDown() override
    {
        // The opener holds a pointer to this fixture, so it is cleared before the fixture goes
        // away.
        QelSetUrlOpener({});
        EntityBaseTest::TearDown();
        // qgetenv gives an empty array for an unset variable, so an empty value here leads to
        // unsetting it, not to setting it to nothing.
        if (m_tmpDir.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_tmpDir);
    }

    // Puts the content through a temporary file, because LoadFile takes a path, and returns the
    // key of the row it added.
    long StoreFile(const QByteArray& content)
    {
        QTemporaryFile source;
        EXPECT_TRUE(source.open());
        source.write(content);
        source.close();
        CRsSoub row;
        row.Initialize();
        row.SetKeyFilter(0);
        EXPECT_TRUE(row.Open());
        row.AddNew();
        EXPECT_TRUE(row.LoadFile(source.fileName(), true));
        EXPECT_TRUE(row.Update());
        return row.GetKey();
    }
    // The list as its template opens it, with the processor of the context.
    template <typename List> List* Open(long processor)
    {
        // The context has to hold the processor before the list is opened; 0 stands for none.
        Param().SetCurZpr(processor);
        return OpenInFrame<CRsKpZpr>(m_frames, new List, std::is_same_v<List, CKpVseList> ? kTplKpVseList : kTplKpList,
                                     QString());
    }
    // Gives one text for each column in the order of the captions, the caption followed by the
    // width, such as Název KP 200.
    static QStringList Heads(CZyrListView* list)
    {
        QStringList heads;
        for (const QString& caption : list->GetColumnCaptions()) {
            const QString column = list->GetColumnNameByCaption(caption);
            heads << caption + u' ' + QString::number(list->GetColumnWidthByName(column));
        }
        return heads;
    }
    static bool PdfEnabled(CKpList* list)
    {
        CZyrCmdUI state(kCmdShowPdf);
        list->OnUpdateCommand(state);
        return state.IsEnabled();
    }

    QTemporaryDir m_dir;
    QByteArray m_tmpDir;
    QStringList m_opened;
};

TEST_P(KpListTest, TheListsShowTheirColumnsInWidthAndOrder)
{
    const QStringList documentColumns{u"Název organizace 150"_s,
                                      u"Oddělení zpracovatele 150"_s,
                                      u"Název KP 200"_s,
                                      u"Verze KP 80"_s,
                                      u"Je pdf? 60"_s,
                                      u"Datum vlož. pdf 120"_s,
                                      u"Pozn k pdf souboru 200"_s,
                                      u"Platnost od 120"_s,
                                      u"Aktualizováno k 120"_s,
                                      u"Status verze 120"_s,
                                      u"Uživ.složka 200"_s,
                                      u"Datum aktualizace 120"_s,
                                      u"Osoba aktualizace 120"_s};
    CKpList* list = Open<CKpList>(0);
    ASSERT_NE(list, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Heads(list), documentColumns);
    CKpVseList* all = Open<CKpVseList>(0);
    ASSERT_NE(all, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Heads(all), QStringList{u"Název uzlu 200"_s} + documentColumns);
    // FindColumn gives 2 where Heads has the organisation at index 1, so the two positions cannot
    // be swapped for each other.
    EXPECT_EQ(all->FindColumn(u"Org.NazOrg"_s), 2) << "the qualified organisation name follows the node's";
    EXPECT_EQ(list->GetColumnFormat(list->FindColumn(u"varJeSoub"_s)), kColumnCentre);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
}

TEST_P(KpListTest, TheListsShowTheDocumentsOfTheirScopeSortedWithFileMarkAndStateText)
{
    const struct
    {
        const char* name;
        bool allNodes;
        long processor;
        QStringList rows;
    } cases[] = {
        {"no processor: every processor's documents of the node",
         false,
         0,
         {u"Krajský úřad|Odbor B|Havarijní plán||"_s, u"Město|Odbor A|Krizový plán: kraj|A|Platná"_s}},
        {"the context processor's documents only", false, 30, {u"Město|Odbor A|Krizový plán: kraj|A|Platná"_s}},
        {"every node's documents",
         true,
         30,
         {u"Krajský úřad|Odbor B|Havarijní plán||"_s, u"Město|Odbor A|Krizový plán: kraj|A|Platná"_s,
          u"Město|Odbor C|Cizí plán||Rozpracovaná"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CKpList* list = c.allNodes ? Open<CKpVseList>(c.processor) : Open<CKpList>(c.processor);
        ASSERT_NE(list, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
        const QString organisation = c.allNodes ? u"Org.NazOrg"_s : u"NazOrg"_s;
        // The last two parts are the file mark and the state text: document 51 has neither a file
        // nor a text for state 7 and so ends in two bars, while document 50 ends in A and Platná.
        // The all-nodes case lists the documents of all three processors although the context
        // holds 30.
        EXPECT_EQ(ListRowTexts(list, {organisation, u"NazZpr"_s, u"NazKp"_s, u"varJeSoub"_s, u"varNazKodStavuKp"_s}),
                  c.rows);
        // The first key's row is the second by the organisation's name.
        EXPECT_EQ(list->GetRowKey(0), c.processor == 30 && !c.allNodes ? 50 : 51);
    }
}

TEST_P(KpListTest, ThePdfCommandWritesTheStoredFileUnderTheDocumentsNameForOneRowWithAFile)
{
    CKpList* list = Open<CKpList>(0);
    ASSERT_NE(list, nullptr);
    list->LoadAllRows();
    ASSERT_EQ(list->GetRowCount(), 2);
    for (int row = 0; row < list->GetRowCount(); ++row) {
        list->SetCurrentRow(row);
        EXPECT_EQ(PdfEnabled(list), list->GetRowKey(row) == 50) << row;
    }
    // The loop ends on row 1, document 50, which by itself enables the command, so the refusal
    // here comes from the number of selected rows.
    list->selectAll();
    EXPECT_FALSE(PdfEnabled(list)) << "two rows selected";

    // From the name Krizový plán: kraj the accents go, the space becomes an underscore, and the
    // colon with the space after it becomes a single one.
    const QString name = u"Dokument Krizovy_plan_kraj.pdf"_s;
    const struct
    {
        const char* name;
        bool blocked;
        QStringList opened;
        QStringList boxes;
    } cases[] = {
        {"written and handed to the opener", false, {GetTempFolder() + name + u"|%PDF-1.4 plan"_s}, {}},
        {"a folder of that name in the way",
         true,
         {},
         {u"Nepodařilo se vytvořit dočasný soubor '"_s + name + u"' !"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_opened.clear();
        m_boxes.m_texts.clear();
        // Clears the file of the previous case, which would stop mkpath from making the folder;
        // remove() does not take a folder away, so the blocked case comes last.
        QFile::remove(GetTempFolder() + name);
        if (c.blocked) {
            ASSERT_TRUE(QDir(GetTempFolder()).mkpath(name));
        }
        const int row = list->GetRowKey(0) == 50 ? 0 : 1;
        list->SetCurrentRow(row);
        ZyrSendCommand(list, kCmdShowPdf);
        EXPECT_EQ(m_opened, c.opened);
        EXPECT_EQ(m_boxes.m_texts, c.boxes);
    }
}

TEST_P(KpListTest, ADocumentDeletedFromTheListHasTheMainWindowReloadTheNavigationTree)
{
    CCommandRecorder main;
    // The recorder is local to the test, so the shell's pointer to it is taken back at the end.
    m_shell.m_pMainWindow = &main;
    CKpList* list = Open<CKpList>(31);
    ASSERT_NE(list, nullptr);
    list->LoadAllRows();
    ASSERT_EQ(list->GetRowCount(), 1);
    list->SetCurrentRow(0);
    m_boxes.m_answer = EZyrAnswer::Yes;
    EXPECT_TRUE(list->DeleteRecord()) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(QueryRows(Db(), u"SELECT nKp FROM Kp ORDER BY nKp"_s), (QStringList{u"50"_s, u"52"_s, u"53"_s}));
    // Exactly one command is expected, the reload with 0 as the part after the colon.
    EXPECT_EQ(main.m_commands, QStringList{u"%1:0"_s.arg(kCmdReload)});
    m_shell.m_pMainWindow = nullptr;
}

ZYR_INSTANTIATE_DATABASE_TESTS(KpListTest);

} // namespace ZYR_UNITY_ID
} // namespace
