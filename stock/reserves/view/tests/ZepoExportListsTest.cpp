/*
 * Checks the Zepo export lists against rows written into a test database: which documents a list
 * shows, the texts in its cells, and what the detail, custodian document and PDF commands do.
 * SetUp writes the documents, items and PDF rows; a command test then opens the full list, selects
 * a document by key and sends the command. Effects are read from three places: COpenRecorder holds
 * requests to open views, m_boxes the message texts and m_urls the URLs given to the opener.
 * Column texts of the full list are expected in its row order, documents 21 down to 17.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/util/ZyrFolders.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/contracts/view/SmlouvyPdf.h"
#include "registers/resources/view/tests/ListColumn.h"
#include "stock/reserves/RsZepoDoc.h"
#include "stock/reserves/view/ZepoExportDoklPolList.h"
#include "stock/reserves/view/ZepoExportList.h"
#include "stock/view/StockCommandIds.h"
#include "stock/view/StockModule.h"
#include "stock/view/StockTemplateIds.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

const QByteArray kPdf("%PDF-1.4 zepo doklad");

// Five documents of a custodian's node, newest key first: 21 with no codes at all, 20 sent with
// codes past their lists and no custodian GUID, 19 refused for a handover protocol, 18 prepared
// for an issue that is not here and with an empty PDF, 17 entered for a receipt that is here,
// with its PDF and three items.
class ZepoExportListsTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be tested here; otherwise the inserts below would run without the state the base was to
        // prepare.
        if (IsSkipped() || HasFatalFailure())
            return;
        QelRegisterStockModule();
        Param().SetCurNode(m_nOwnNode);
        QelSetUrlOpener([this](const QUrl& url) {
            m_urls << url;
            return true;
        });
        // Targets for the documents' gEvidDokl: 500 has kind 0 and 501 kind 2, while 'G-NIC' of
        // document 18 is deliberately not among them.
        Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl) VALUES "
             "(500, 'G-ED-500', #, 0, 'P1'), (501, 'G-ED-501', #, 2, 'H1')"_s);
        // The PDF rows go in before the documents because their keys replace %1 and %2 in the next
        // INSERT.
        m_nPdf = StorePdf(kPdf);
        m_nEmptyPdf = StorePdf(QByteArray());
        // KodZepoZasl, the send state, is 0, 1, 2, 3 and NULL for documents 17 to 21.
        // KodUctSkupVydej is NULL in 17 but 0 in 18, so a cell that confused zero with null would
        // be noticed.
        Exec(u"INSERT INTO ZepoDokl (nZepoDokl, gZepoDokl, nUzlu, KodEvidDokl, IdeEvidDokl, PorZmeny, gEvidDokl, "
             "gUzluEvidDokl, KodZepoDokl, KodZepoZasl, KodUctSkupPrijem, KodUctSkupVydej, nZepoDocPdf, PopZepoChyba) "
             "VALUES (17, 'G-Z-17', #, 0, 'P1', 1, 'G-ED-500', '{cizi}', 0, 0, 1, NULL, %1, NULL), "
             "(18, 'G-Z-18', #, 1, 'V1', 1, 'G-NIC', '{cizi}', 1, 1, NULL, 0, %2, NULL), "
             "(19, 'G-Z-19', #, 2, 'H1', 1, 'G-ED-501', '{cizi}', 2, 2, NULL, NULL, NULL, NULL), "
             "(20, 'G-Z-20', #, 99, 'X1', 1, NULL, '{cizi}', 4, 3, 18, NULL, NULL, 'chyba v hlavičce'), "
             "(21, 'G-Z-21', #, NULL, 'X2', 1, NULL, NULL, -1, NULL, -1, NULL, NULL, NULL)"_s.arg(m_nPdf)
                 .arg(m_nEmptyPdf));
        // Item 101 belongs to document 18 and its key lies among those of document 17, so an item
        // list that ignored its filter would show four rows instead of 100, 102 and 103.
        Exec(u"INSERT INTO ZepoDoklPol (nZepoDoklPol, gZepoDoklPol, nUzlu, nZepoDokl, PorZepoDoklPol, NazProstr, Mno) "
             "VALUES (100, 'G-P-100', #, 17, 1, 'Deka', '12,5'), (101, 'G-P-101', #, 18, 1, 'Stan', '1'), "
             "(102, 'G-P-102', #, 17, 2, 'Lopata', '3'), (103, 'G-P-103', #, 17, 3, 'Kbelík', '0,25')"_s);
    }
    void TearDown() override
    {
        // The opener captured this fixture, so it is cleared before the fixture goes away; a later
        // call would otherwise reach a destroyed object.
        QelSetUrlOpener({});
        EntityBaseTest::TearDown();
    }
    // Works on its own copy of the text and puts the own node's number in place of every '#', so
    // no value in the SQL may contain that character.
    void Exec(QString sql) { Db().ExecuteSQL(sql.replace(u'#', QString::number(m_nOwnNode))); }
    // A PDF row written as the register's node writes it; its key.
    long StorePdf(const QByteArray& bytes)
    {
        CRsZepoDoc pdf;
        pdf.Initialize();
        pdf.SetEmptyFilter();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function returning void;
        // a failed step is reported and the code runs on.
        EXPECT_TRUE(pdf.Open());
        pdf.AddNew();
        pdf.m_DataDoc.SetData(bytes);
        // Empty bytes give a row with a null data field that still has a key, so document 18 can
        // refer to a PDF row without content. Real bytes are flagged non-null and dirty before
        // Update.
        pdf.SetFieldNull(&pdf.m_DataDoc, bytes.isEmpty());
        if (!bytes.isEmpty())
            pdf.SetFieldDirty(&pdf.m_DataDoc);
        EXPECT_TRUE(pdf.Update());
        return pdf.GetKey();
    }
    CZepoExportVseList* OpenDocuments()
    {
        auto* list = OpenView<CRsZepoDokl>(new CZepoExportVseList, kTplZepoExportVseList);
        if (list)
            list->LoadAllRows();
        return list;
    }
    // Row keys in display order, as text, so that one comparison checks both which rows are there
    // and their order.
    static QStringList Keys(CZyrListView* list)
    {
        list->LoadAllRows();
        QStringList keys;
        for (int row = 0; row < list->GetRowCount(); ++row)
            keys << QString::number(list->GetRowKey(row));
        return keys;
    }
    // Searches the rows the list holds now and loads no more, so the list must be fully loaded
    // first, as OpenDocuments does. For a key it cannot find it returns false and leaves the
    // selection alone; callers assert the result, since a command would otherwise go to the wrong
    // row.
    static bool SelectKey(CZyrListView* list, long key)
    {
        for (int row = 0; row < list->GetRowCount(); ++row)
            if (list->GetRowKey(row) == key) {
                list->SelectRow(row);
                return true;
            }
        return false;
    }

    long m_nPdf = 0;
    long m_nEmptyPdf = 0;
    QList<QUrl> m_urls;
};

// The list of all documents holds every state, each state list exactly its own; the codes show
// their texts and a code outside its list an empty cell.
TEST_P(ZepoExportListsTest, EachSendStateListShowsItsOwnDocumentsWithTheTextsOfTheirCodes)
{
    const struct
    {
        const char* name;
        // A callable instead of an open list: the view is created inside the loop, under the
        // SCOPED_TRACE that names its case.
        std::function<CZyrListView*()> open;
        QStringList keys;
    } cases[] = {
        {"all", [this] { return OpenDocuments(); }, {u"21"_s, u"20"_s, u"19"_s, u"18"_s, u"17"_s}},
        {"prepared",
         [this] { return OpenView<CRsZepoDoklPripraveno>(new CZepoExportPriprList, kTplZepoExportPriprList); },
         {u"18"_s}},
        {"refused",
         [this] { return OpenView<CRsZepoDoklNelzeZaslat>(new CZepoExportNezaslList, kTplZepoExportNezaslList); },
         {u"19"_s}},
        {"sent",
         [this] { return OpenView<CRsZepoDoklZaslano>(new CZepoExportOdeslList, kTplZepoExportOdeslList); },
         {u"20"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CZyrListView* list = c.open();
        ASSERT_NE(list, nullptr);
        // States 1, 2 and 3 pick documents 18, 19 and 20. Document 17 with state 0 and 21 with
        // NULL belong to none of the three state lists, yet the full list must hold them.
        EXPECT_EQ(Keys(list), c.keys);
    }

    CZepoExportVseList* list = OpenDocuments();
    ASSERT_NE(list, nullptr);
    // From 21 down to 17 the codes are NULL, 99, 2, 1 and 0; the missing code and the unlisted 99
    // both give an empty cell.
    EXPECT_EQ(ListColumnTexts(list, "varKodEvidDokl"),
              (QStringList{QString(), QString(), u"Protokol"_s, u"Výdejka"_s, u"Příjemka"_s}));
    // Here the codes are -1, 4, 2, 1 and 0, so a value on either side of the list is covered.
    EXPECT_EQ(ListColumnTexts(list, "varKodZepoDokl"),
              (QStringList{QString(), QString(), u"Opravný"_s, u"Storno"_s, u"Nový"_s}));
    EXPECT_EQ(ListColumnTexts(list, "varKodZepoZasl"),
              (QStringList{QString(), u"Zasláno"_s, u"Nelze zaslat"_s, u"Připraveno"_s, u"Vloženo"_s}));
    // Document 18 shows "A" although its PDF row has no bytes: the column tells that a PDF row is
    // referenced, not that it has content.
    EXPECT_EQ(ListColumnTexts(list, "varJePdf"), (QStringList{QString(), QString(), QString(), u"A"_s, u"A"_s}));
    EXPECT_EQ(ListColumnTexts(list, "varKodUctSkupPrijem"),
              (QStringList{QString(), QString(), QString(), QString(), u"u"_s}));
    // The 0 of document 18 shows as "-", whereas a null code leaves the cell empty.
    EXPECT_EQ(ListColumnTexts(list, "varKodUctSkupVydej"),
              (QStringList{QString(), QString(), QString(), u"-"_s, QString()}));
    // Document 21 has no node GUID; it must keep its row and show an empty name.
    EXPECT_EQ(ListColumnTexts(list, "Uzle.NazUzlu"),
              (QStringList{QString(), u"Cizí uzel"_s, u"Cizí uzel"_s, u"Cizí uzel"_s, u"Cizí uzel"_s}));
    EXPECT_EQ(ListColumnHeads(list, {"varKodUctSkupVydej", "varKodUctSkupPrijem", "ZepoDokl.PorZmeny"}),
              (QStringList{u"Úč.sk. výdej 90"_s, u"Uč.sk. příjem 90"_s, u"Č. změny 55"_s}));
    EXPECT_FALSE(list->CanAddNew());
    // Runs only when ZYR_SCREENSHOTS names a folder. The result of save is ignored, so a picture
    // that cannot be written does not fail the test.
    if (qEnvironmentVariableIsSet("ZYR_SCREENSHOTS"))
        list->window()->grab().save(qEnvironmentVariable("ZYR_SCREENSHOTS") + u"/ZepoExportVseList.png"_s);
}

// Enter on a document opens the list of its items, which shows exactly them in key order; with two
// rows chosen neither the items nor the custodian's document nor the PDF can be opened.
TEST_P(ZepoExportListsTest, ADocumentOpensExactlyItsItems)
{
    COpenRecorder recorder;
    CZepoExportVseList* list = OpenDocuments();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(SelectKey(list, 17));
    for (const int command : {kCmdDetail, kCmdOpenCustodianDocument, kCmdShowDocumentPdf})
        EXPECT_TRUE(list->IsCommandEnabled(command)) << command;
    ZyrSendCommand(list, kCmdDetail);
    ASSERT_EQ(recorder.m_opened.size(), 1);
    EXPECT_EQ(recorder.m_opened[0].templateId, kTplZepoExportDoklPolList);
    // The recorded filter is used again below to open the real item list, so both its text and its
    // effect on the database are checked.
    const QString filter = recorder.m_opened[0].Filter();
    EXPECT_EQ(filter, u"ZepoDokl.nZepoDokl = 17"_s);
    const auto* request = recorder.m_opened[0].RequestAs<CQelParamCreate>();
    // The pointer is tested first, so a request of another type fails the expectation instead of
    // being dereferenced.
    EXPECT_TRUE(request && request->m_bCloseAfterDelete);

    auto* items = OpenView<CRsZepoDoklPol>(new CZepoExportDoklPolList, kTplZepoExportDoklPolList, filter);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(Keys(items), (QStringList{u"100"_s, u"102"_s, u"103"_s}));
    EXPECT_EQ(ListColumnTexts(items, "ZepoDokl.nZepoDokl"), (QStringList{u"17"_s, u"17"_s, u"17"_s}));
    EXPECT_EQ(ListColumnTexts(items, "ZepoDoklPol.Mno"), (QStringList{u"12,5"_s, u"3"_s, u"0,25"_s}));
    EXPECT_FALSE(items->CanAddNew());
    EXPECT_FALSE(items->CanOpenDetail());
    if (qEnvironmentVariableIsSet("ZYR_SCREENSHOTS"))
        items->window()->grab().save(qEnvironmentVariable("ZYR_SCREENSHOTS") + u"/ZepoExportDoklPolList.png"_s);

    // Selects all five documents; the three commands that were enabled for the single row 17 must
    // now be disabled.
    list->selectAll();
    for (const int command : {kCmdDetail, kCmdOpenCustodianDocument, kCmdShowDocumentPdf})
        EXPECT_FALSE(list->IsCommandEnabled(command)) << command;
}

// The custodian's receipt opens in its form; a GUID that names nothing, no GUID and a kind no form
// shows here are told and open nothing.
TEST_P(ZepoExportListsTest, TheCustodiansDocumentOpensInTheFormOfItsKind)
{
    const struct
    {
        long document;
        // Template the command must open; 0 means that nothing opens and the warning is expected
        // instead.
        int opens;
        QString warning;
    } cases[] = {
        {17, kTplEvidDoklPriForm, QString()},
        {18, 0, u"Doklad ochraňovatele nebyl nalezen !"_s},
        {19, 0, u"Typ dokladu ochraňovatele není podporován !"_s},
        {20, 0, u"Nebyl nalezen globální identifikátor dokladu ochraňovatele !"_s},
    };
    COpenRecorder recorder;
    CZepoExportVseList* list = OpenDocuments();
    ASSERT_NE(list, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        // Requests and message texts pile up over the cases, so both are emptied before the next
        // command.
        recorder.m_opened.clear();
        m_boxes.m_texts.clear();
        ASSERT_TRUE(SelectKey(list, c.document));
        ZyrSendCommand(list, kCmdOpenCustodianDocument);
        if (c.opens == 0) {
            EXPECT_TRUE(recorder.m_opened.empty());
            EXPECT_EQ(m_boxes.m_texts, QStringList{c.warning});
            continue;
        }
        EXPECT_EQ(m_boxes.m_texts, QStringList{});
        ASSERT_EQ(recorder.m_opened.size(), 1);
        EXPECT_EQ(recorder.m_opened[0].templateId, c.opens);
        // The document stores the GUID 'G-ED-500', but the form is opened by the key 500 of the
        // row found under it.
        EXPECT_EQ(recorder.m_opened[0].Filter(), u"nEvidDokl = 500"_s);
    }
}

// The stored bytes reach the viewer from "Zepo doklad <key>.pdf" in the private temporary folder,
// written again on each call; a document without a PDF, or with an empty one, says so.
TEST_P(ZepoExportListsTest, ThePdfIsWrittenUnderTheDocumentsKeyAndHandedToTheViewer)
{
    CZepoExportVseList* list = OpenDocuments();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(SelectKey(list, 17));
    const QString path = QDir(GetTempFolder()).filePath(u"Zepo doklad 17.pdf"_s);
    // The first pass leaves "stale" in the file, so the second succeeds only if the command writes
    // the PDF again.
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call);
        m_urls.clear();
        ZyrSendCommand(list, kCmdShowDocumentPdf);
        EXPECT_EQ(m_boxes.m_texts, QStringList{});
        ASSERT_EQ(m_urls.size(), 1);
        EXPECT_EQ(m_urls[0].toLocalFile(), path);
        QFile copy(path);
        // ReadWrite creates a missing file, so opening it proves nothing by itself; the comparison
        // of the content does. The same handle then serves to overwrite the copy.
        ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
        EXPECT_EQ(copy.readAll(), kPdf);
        // A changed copy is replaced by the next call.
        copy.resize(0);
        copy.write("stale");
    }

    // Document 18 refers to a PDF row with null data and 19 refers to none; both must end in the
    // same message, with no URL opened.
    for (const long document : {18L, 19L}) {
        SCOPED_TRACE(document);
        m_urls.clear();
        m_boxes.m_texts.clear();
        ASSERT_TRUE(SelectKey(list, document));
        ZyrSendCommand(list, kCmdShowDocumentPdf);
        EXPECT_TRUE(m_urls.isEmpty());
        EXPECT_EQ(m_boxes.m_texts, QStringList{u"Zepo doklad neobsahuje pdf dokument !"_s});
    }
}

// TEST_P bodies run only through an instantiation, so the tests above depend on this line.
ZYR_INSTANTIATE_DATABASE_TESTS(ZepoExportListsTest);

} // namespace ZYR_UNITY_ID
} // namespace
