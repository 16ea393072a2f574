/*
 * Drives the request form, its person and item lists and the request item list against a seeded
 * database. A test opens a form through Open or OpenRequest, types into controls or sends it
 * commands, and then compares three things: the message boxes gathered in m_boxes, the state of
 * the form, and the rows read back by SQL. Since m_boxes keeps gathering for the whole test, it is
 * cleared just before a step whose messages are compared exactly. Commands that open another view
 * are watched by a COpenRecorder, which has to exist before the command is sent.
 */
#include "stock/logistics/view/EvidZukaPozForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/util/ZyrFolders.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/contracts/view/SmlouvyPdf.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "stock/logistics/view/EvidDoklOsobyList.h"
#include "stock/logistics/view/EvidZukaBodyList.h"
#include "stock/logistics/view/EvidZukaPolList.h"
#include "stock/logistics/view/LogisticsControlIds.h"
#include "stock/logistics/view/tests/EvidZukaFormTest.h"
#include "stock/operations/RsEvidDoklOsoby.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Organisations "OSS A" (units "OJ A" and "OJ A2") and "OSS B" (unit "OJ B") of the own node, the means "Deka" in
// "ks"; the resources R-A of OSS A and OJ A, R-B of OSS B, R-C of OSS A and OJ A2, R-0 of neither. Request P'1 of
// the own node is open with persons 2 "Nováková" and 1 "Novák" and items of R-A and of no resource; request P-2 is
// complete; request C-3 is the other node's.
class EvidZukaPozFormTest : public RegisterViewTest
{
protected:
    // Adds the rows shared by the tests on top of what the base class prepares. Keys, identifiers
    // and quantities are fixed here, and the expected texts and counts below rely on them.
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // A skip or fatal failure inside the base SetUp only leaves that function, so it is asked
        // for here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Parents come before children, so a row refers only to rows already inserted: Org, its
        // units, the unit of measure, the means, the resources, the documents, then persons and
        // items. %1 becomes the own node and %2 the other one; replace leaves a text without %2 as
        // it is. The doubled quote in 'P''1' stores the identifier P'1, which the filter and file
        // name tests need.
        for (const QString& sql : {
                 u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', %1, 'OSS A'), "
                 "(2, 'G-O-2', %1, 'OSS B')"_s,
                 u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nOrgStruktVys, NazOrgStrukt, JePobocka) "
                 "VALUES (10, 'G-OS-10', %1, 1, NULL, 'OSS A', 'N'), (20, 'G-OS-20', %1, 2, NULL, 'OSS B', 'N')"_s,
                 u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nOrgStruktVys, NazOrgStrukt, JePobocka) "
                 "VALUES (11, 'G-OS-11', %1, 1, 10, 'OJ A', 'N'), (12, 'G-OS-12', %1, 1, 10, 'OJ A2', 'N'), "
                 "(21, 'G-OS-21', %1, 2, 20, 'OJ B', 'N')"_s,
                 u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %1, 'ks', 'N')"_s,
                 u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ, JeZruseno) VALUES "
                 "(25, 'G-P-25', %1, 'Deka', 5, 'N')"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr, nOrg, nOrgStrukt) "
                 "VALUES (30, 'G-A-30', %1, 1, 'R-A', 25, 1, 11), (31, 'G-A-31', %1, 1, 'R-B', 25, 2, 21), "
                 "(32, 'G-A-32', %1, 1, 'R-C', 25, 1, 12), (33, 'G-A-33', %1, 1, 'R-0', 25, NULL, NULL)"_s,
                 u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, CisloJednaci2, "
                 u"JeStavAkt, "
                 "NazOrg1, NazOrgStrukt1) VALUES (100, 'G-ED-100', %1, 4, 'P''1', 'CJ-1', 'N', 'OSS A', 'OJ A'), "
                 "(101, 'G-ED-101', %1, 4, 'P-2', 'CJ-2', 'A', 'OSS A', 'OJ A'), "
                 "(102, 'G-ED-102', %2, 4, 'C-3', 'CJ-3', 'N', NULL, NULL)"_s,
                 u"INSERT INTO EvidDoklOsoby (nEvidDoklOsoby, gEvidDoklOsoby, nUzlu, nEvidDokl, PorCisEvidDoklOsoby, "
                 "NazOsoby, IdeOsoby) VALUES (300, 'G-EO-300', %1, 100, 2, 'Nováková', 'O-2'), "
                 "(301, 'G-EO-301', %1, 100, 1, 'Novák', 'O-1')"_s,
                 u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
                 "VALUES (200, 'G-EP-200', %1, 100, 30, 1, 2), (201, 'G-EP-201', %1, 100, NULL, 1, 4), "
                 "(202, 'G-EP-202', %1, 101, 30, 1, 1)"_s,
             })
            Db().ExecuteSQL(QString(sql)
                                .replace(u"%1"_s, QString::number(m_nOwnNode))
                                .replace(u"%2"_s, QString::number(m_nOtherNode)));
    }
    // The current node is set before the view is opened, because what a form allows depends on
    // whether the record belongs to that node. The result can be null, so callers check it before
    // use.
    template <typename Form> Form* Open(int templateId, const QString& filter = QString())
    {
        Param().SetCurNode(m_nOwnNode);
        return OpenView<CRsEvidZukaPoz>(new Form, templateId, filter);
    }
    // Key 100 gives the filter "EvidDokl.nEvidDokl = 100". The persons and items tables have a
    // column of the same name, so the table is spelled out.
    CEvidZukaPozForm* OpenRequest(long key)
    {
        return Open<CEvidZukaPozForm>(kTplEvidZukaPozForm, u"EvidDokl.nEvidDokl = %1"_s.arg(key));
    }
    // Picks an existing resource by its key, for example 31 for R-B. PickMeans chooses just the
    // means and leaves the resource open, which is the case where saving makes a new resource.
    bool PickResource(CEvidZukaPozForm& form, long key)
    {
        return PickZukaRow<CRsAnZdrojeProstr>(ZyrDb(), form, kPickIdeProstr, key);
    }
    bool PickMeans(CEvidZukaPozForm& form, long key) { return PickZukaRow<CRsProstr>(ZyrDb(), form, kPickProstr, key); }
    // Joins the gathered messages with "|". No box gives an empty string, and equality with one
    // message also proves that no second box appeared.
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
    // The tab is switched first and pending events are run, so the picture shows the new page laid
    // out and painted. A form without a tab widget is grabbed as it stands.
    static void Grab(CEvidZukaPozForm& form, int tab, const QString& name)
    {
        if (auto* tabs = form.findChild<QTabWidget*>())
            tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        GrabWindow(*form.window(), name);
    }
};

// One form goes through three refused saves and a good one. After a refusal the test fills the
// field named in the message, which works because a refused save leaves the typed values in place.
TEST_P(EvidZukaPozFormTest, ANewRequestNeedsTheOssNumberAndAPersonsIdentifierOnceAnythingOfThePersonIsTyped)
{
    auto* form = Open<CEvidZukaPozFormAdd>(kTplEvidZukaPozFormAdd);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    ::Type(*form, kIdeEvidDokl, u"P-9"_s);
    ::Type(*form, kCisloJednaci2, QString());
    // Messages from opening and typing are dropped, so the exact list comparison below covers this
    // save alone.
    m_boxes.m_texts.clear();
    EXPECT_FALSE(form->SaveRecord());
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Číslo jednací OSS\" není vyplněné !"_s});

    ::Type(*form, kCisloJednaci2, u"CJ-9"_s);
    ::Type(*form, kKodSpojePov, u"602 111 222"_s);
    m_boxes.m_texts.clear();
    EXPECT_FALSE(form->SaveRecord());
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Ident. osoby\" není vyplněné !"_s});
    // Three is the number of seeded documents: the two refused saves left no header row behind.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDokl"_s), QStringList{u"3"_s});

    ::Type(*form, kIdeOsobyPov, u"O-9"_s);
    ::Type(*form, kNazOsobyPov, u"Dvořák"_s);
    // Picking the means starts an item. The quantity is emptied after the pick, so whatever the
    // pick put there cannot satisfy the check.
    ASSERT_TRUE(PickMeans(*form, 25));
    ::Type(*form, kMnoPol, QString());
    m_boxes.m_texts.clear();
    EXPECT_FALSE(form->SaveRecord());
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Množství\" není vyplněné !"_s});

    ::Type(*form, kMnoPol, u"3"_s);
    ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
    // The test types no document code, so the 4 comes from the form. It is the code that the
    // seeded requests carry.
    EXPECT_EQ(Rows(u"SELECT CisloJednaci2, KodEvidDokl FROM EvidDokl WHERE IdeEvidDokl = 'P-9'"_s),
              QStringList{u"CJ-9|4"_s});
    // The key of the new request is unknown to the test, so its person is reached through the
    // identifier P-9.
    EXPECT_EQ(Rows(u"SELECT EvidDoklOsoby.IdeOsoby, EvidDoklOsoby.KodSpoje FROM EvidDoklOsoby JOIN EvidDokl ON "
                   "EvidDokl.nEvidDokl = EvidDoklOsoby.nEvidDokl WHERE EvidDokl.IdeEvidDokl = 'P-9'"_s),
              QStringList{u"O-9|602 111 222"_s});
    // Both lists show the saved rows at once, without the form being opened again.
    EXPECT_EQ(form->GetPersonList()->GetRowCount(), 1);
    EXPECT_EQ(form->GetItemList()->GetRowCount(), 1);
}

// Four resources are tried on request 100, which is for OSS A and OJ A. Resource 34 matches both
// and 33 has no owner, so both are saved. Resource 31 differs in OSS and unit, yet the message
// names only the OSS; 32 has the right OSS and fails on the unit.
TEST_P(EvidZukaPozFormTest, AnItemsResourceMustBeOfTheRequestsOssAndUnitAndOneWithoutIsNewOfThem)
{
    // The shared start of both refusals; arg puts in the resource's identifier, so R-B gives
    // "Zdroj prostředku 'R-B' je evidován pro " and the case adds the rest.
    const QString head = u"Zdroj prostředku '%1' je evidován pro "_s;
    const struct
    {
        long resource;
        QString message; // empty: saved
    } cases[] = {
        {34, QString()},
        {33, QString()},
        {31, head.arg(u"R-B"_s) + u"OSS 'OSS B'.\n\nNelze ho proto vložit do požadavku určeného pro OSS 'OSS A' !"_s},
        {32,
         head.arg(u"R-C"_s) + u"OJ OSS 'OJ A2'.\n\nNelze ho proto vložit do požadavku určeného pro OJ OSS 'OJ A' !"_s},
    };
    // Request 100 already holds an item of resource 30. A separate matching resource lets the
    // count below go from 0 to 1, so a saved item cannot be mistaken for the seeded one.
    Db().ExecuteSQL(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr, nOrg, "
                    "nOrgStrukt) VALUES (34, 'G-A-34', %1, 1, 'R-A2', 25, 1, 11)"_s.arg(m_nOwnNode));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resource);
        // The request is opened anew for each case, so no typed value or message state of the form
        // carries over.
        auto* form = OpenRequest(100);
        ASSERT_NE(form, nullptr) << Boxes().toStdString();
        // The new item is started before the pick, so the resource and quantity go to it and not
        // to a seeded item.
        ZyrSendCommand(form, kNovaPolozkaDokl);
        ASSERT_TRUE(PickResource(*form, c.resource));
        ::Type(*form, kMnoPol, u"1"_s);
        m_boxes.m_texts.clear();
        // The empty message stands for success in three checks: the save returns true, no box
        // appears, and one row is stored. With a message, the save returns false and the count
        // stays 0.
        EXPECT_EQ(form->SaveRecord(), c.message.isEmpty());
        EXPECT_EQ(Boxes(), c.message);
        const QString stored =
            Rows(u"SELECT COUNT(*) FROM EvidDoklPol WHERE nEvidDokl = 100 AND nAnZdroje = %1"_s.arg(c.resource))
                .value(0);
        EXPECT_EQ(stored, c.message.isEmpty() ? u"1"_s : u"0"_s);
        // A refused item is still in edit at this point, so it is dropped before the next case
        // opens the same request.
        form->CancelEdit(true);
    }

    // A quantity without a resource saves a new resource of the request's OSS and unit.
    auto* form = OpenRequest(100);
    ASSERT_NE(form, nullptr);
    ZyrSendCommand(form, kNovaPolozkaDokl);
    ASSERT_TRUE(PickMeans(*form, 25));
    ::Type(*form, kMnoPol, u"7"_s);
    ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
    // The quantity 7 occurs in no seeded item and in none of the cases above, so it finds the new
    // item. The inner join drops an item saved without a resource, while the left joins keep a
    // resource without owner visible as a wrong value instead of a missing row.
    EXPECT_EQ(Rows(u"SELECT Org.NazOrg, OrgStrukt.NazOrgStrukt, AnZdroje.nProstr FROM EvidDoklPol "
                   "JOIN AnZdroje ON AnZdroje.nAnZdroje = EvidDoklPol.nAnZdroje "
                   "LEFT JOIN Org ON Org.nOrg = AnZdroje.nOrg LEFT JOIN OrgStrukt ON OrgStrukt.nOrgStrukt = "
                   "AnZdroje.nOrgStrukt WHERE EvidDoklPol.nEvidDokl = 100 AND EvidDoklPol.Mno = 7"_s),
              QStringList{u"OSS A|OJ A|25"_s});
}

// The limit itself is allowed: 16777216 bytes are 16 * 1024 * 1024, or 16384 KB, and are stored.
// 1024 bytes more make 16385 KB and are refused. The refused size comes first, because HasFile
// would stay true once a file is stored.
TEST_P(EvidZukaPozFormTest, APdfOfUpTo16MbIsStoredAndShownUnderTheRequestsName)
{
    QTemporaryDir dir;
    QList<QUrl> urls;
    QelSetUrlOpener([&urls](const QUrl& url) {
        urls << url;
        return true;
    });
    const struct
    {
        qint64 size;
        bool stored;
    } cases[] = {{16778240, false}, {16777216, true}};
    auto* form = OpenRequest(100);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        // The size in the name keeps the two files apart, and the path comes back in the refusal
        // message.
        const QString path = dir.filePath(u"sken%1.pdf"_s.arg(c.size));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Only the PDF header is written; resize then extends the file to the exact size. Closing
        // it flushes the content before the form reads the file.
        file.write("%PDF-1.4 pozadavek");
        ASSERT_TRUE(file.resize(c.size));
        file.close();
        // The file dialog picks the file as the user would.
        QTimer::singleShot(0, CaseObject(), [path] {
            // The timer is set before the command because the command blocks in the modal dialog.
            // It fires inside the dialog's own event loop, when the dialog is the active modal
            // widget; without it the test would wait for a user.
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                dialog->selectFile(path);
                // accept is protected in QFileDialog but public in QDialog. It is virtual, so the
                // call through the base still runs the file dialog's own version.
                static_cast<QDialog*>(dialog)->accept();
            }
        });
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kInsertPdf);
        EXPECT_EQ(form->Commands().HasFile(), c.stored) << Boxes().toStdString();
        if (!c.stored) {
            EXPECT_EQ(Boxes(),
                      u"Soubor dokumentu '%1' je větší než je maximálně povoleno!\n(max: 16384 KB, je: 16385 KB)"_s.arg(
                          path));
        }
    }
    // The join through EvidDokl.nSoub counts only a file linked to the request, and the length
    // proves that nothing was cut off.
    EXPECT_EQ(Rows(u"SELECT Soub.DelkaSoub FROM Soub JOIN EvidDokl ON EvidDokl.nSoub = Soub.nSoub "
                   "WHERE EvidDokl.nEvidDokl = 100"_s),
              QStringList{u"16777216"_s});
    ZyrSendCommand(form, kShowPdf);
    ASSERT_EQ(urls.size(), 1);
    const QString shown = urls[0].toLocalFile();
    // The shown name is built from the identifier and not from the picked file: P'1 becomes P_1,
    // with the quote replaced. The leading slash makes the comparison cover the whole file name.
    EXPECT_TRUE(shown.endsWith(u"/Požadavek OSS P_1.pdf"_s)) << shown.toStdString();
    EXPECT_EQ(QFileInfo(shown).absoluteDir(), QDir(GetTempFolder()));
    QelSetUrlOpener({});
}

TEST_P(EvidZukaPozFormTest, ACompleteRequestIsLockedAndItsPickersListsAndDeleteDoNothing)
{
    auto* form = OpenRequest(101);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    ASSERT_TRUE(form->Commands().IsComplete());
    // The controls are taken from the header, the item, the person and the note, so the lock is
    // checked across the parts of the form.
    for (const int id : {kIdeEvidDokl, kCisloJednaci2, kIdeAnZdroje, kNazProstr, kMnoPol, kIdeOsobyPov, kPozn}) {
        SCOPED_TRACE(id);
        auto* edit = dynamic_cast<CZyrEdit*>(form->GetControl(id));
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isReadOnly());
    }
    EXPECT_FALSE(form->CanDelete());
    EXPECT_FALSE(form->GetItemList()->CanAddNew());
    EXPECT_FALSE(form->GetItemList()->CanDelete());
    EXPECT_FALSE(form->GetPersonList()->CanAddNew());
    // The chain buttons show on the own node's complete request in browse mode.
    for (const int id : {kVytvoritNprik, kVytvoritVprik, kVytvoritPvst})
        EXPECT_FALSE(form->GetControl(id)->isHidden()) << id;
    // The recorder notes views opened from here on. The pickers and the new-row commands are sent
    // although the form is locked, since a command can arrive without its button.
    COpenRecorder recorder;
    for (const int id : {kPickNazOsobyPov, kPickNazOsoby2, kPickNazOsoby3, kPickProstr, kPickIdeProstr, kNovaOsobaPov,
                         kNovaPolozkaDokl})
        ZyrSendCommand(form, id);
    EXPECT_TRUE(recorder.TemplateIds().empty());
    // Still in browse state with its one seeded item, the form shows that the new-person and
    // new-item commands started nothing.
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(form->GetItemList()->GetRowCount(), 1);

    // An open request offers delete and hides the chain.
    auto* open = OpenRequest(100);
    ASSERT_NE(open, nullptr);
    // The counterpart on an incomplete request: the same questions give the opposite answers, so
    // the refusals above come from completeness.
    EXPECT_TRUE(open->CanDelete());
    EXPECT_TRUE(open->GetItemList()->CanAddNew());
    EXPECT_TRUE(open->GetControl(kVytvoritNprik)->isHidden());
    // Another node's request offers neither new nor save nor delete.
    auto* other = OpenRequest(102);
    ASSERT_NE(other, nullptr);
    // Request C-3 is incomplete itself, so these refusals come from the node and not from the
    // completeness lock.
    EXPECT_FALSE(other->CanAddNew());
    EXPECT_FALSE(other->IsEditable());
    EXPECT_FALSE(other->CanDelete());
}

TEST_P(EvidZukaPozFormTest, TheRequestListsItsPersonsInOrderAndOpensItsFollowUpListsByItsIdentifier)
{
    auto* form = OpenRequest(100);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    // Person 2 was inserted before person 1 and has the lower key, so this order can only come
    // from sorting and not from the order of insertion.
    EXPECT_EQ(Cells(*form->GetPersonList(), {u"NazOsoby"_s}), (QStringList{u"Novák"_s, u"Nováková"_s}));
    // The item without a resource counts here, while the item overview leaves it out.
    EXPECT_EQ(form->GetItemList()->GetRowCount(), 2);
    Grab(*form, 1, u"1687-persons"_s);
    Grab(*form, 2, u"1687-items"_s);

    const struct
    {
        int button;
        int templateId;
    } cases[] = {{kNprikList, kTplEvidZukaNprikList},       {kNasklList, kTplEvidZukaNasklList},
                 {kNasklPolozky, kTplEvidZukaNasklPolList}, {kVprikList, kTplEvidZukaVprikList},
                 {kVysklList, kTplEvidZukaVysklList},       {kVysklPolozky, kTplEvidZukaVysklPolList},
                 {kPvstList, kTplEvidZukaPvstList}};
    COpenRecorder recorder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ZyrSendCommand(form, c.button);
        EXPECT_EQ(recorder.Last().templateId, c.templateId);
        // The follow-up documents keep the request's identifier in IdeEvidDokl2. The quote in P'1
        // is doubled so that it does not end the SQL text.
        EXPECT_EQ(recorder.Last().Filter(), u"IdeEvidDokl2 = 'P''1'"_s);
    }
    // A request not yet identified opens none.
    recorder.m_opened.clear();
    // The form must be in edit before the identifier can be emptied. The change is not saved, so
    // the button goes by the field on the form and not by the stored P'1.
    ZyrSendCommand(form, kCmdBeginEdit);
    ::Type(*form, kIdeEvidDokl, QString());
    ZyrSendCommand(form, kNasklPolozky);
    EXPECT_TRUE(recorder.m_opened.empty());
}

TEST_P(EvidZukaPozFormTest, TheChainAndTheFollowUpItemListOfAQuotedIdentifierOpenCleanly)
{
    Param().SetCurNode(m_nOwnNode);
    // No dispatch items are seeded, so the list is empty. The point is that the filter with the
    // doubled quote runs without an error box.
    auto* received =
        OpenView<CRsEvidZukaNaskl>(new CEvidZukaNasklPolList, kTplEvidZukaNasklPolList, u"IdeEvidDokl2 = 'P''1'"_s);
    ASSERT_NE(received, nullptr) << Boxes().toStdString();
    EXPECT_EQ(received->GetRowCount(), 0);
    EXPECT_EQ(Boxes(), QString());

    auto* form = OpenRequest(101);
    ASSERT_NE(form, nullptr);
    COpenRecorder recorder;
    // The chain asks for the new identifier; "Ne" makes nothing.
    QTimer::singleShot(0, [] {
        // Runs inside the modal dialog that the chain command opens below. Rejecting it ends the
        // command, which would otherwise keep waiting.
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    ZyrSendCommand(form, kVytvoritNprik);
    EXPECT_TRUE(recorder.m_opened.empty());
    EXPECT_TRUE(Boxes().contains(u"Vytváření dokladu bylo zrušeno !"_s)) << Boxes().toStdString();
}

TEST_P(EvidZukaPozFormTest, TheRequestItemOverviewListsTheNodesItemsWithAResourceAndAStockCardsOwnOnly)
{
    // The markers are the other way round than in SetUp: %1 is the other node here and %2 the own
    // one. Item 203 thus belongs to the other node's request, and item 204 adds the ownerless R-0
    // to request 100.
    Db().ExecuteSQL(
        u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
        "VALUES (203, 'G-EP-203', %1, 102, 31, 1, 5), (204, 'G-EP-204', %2, 100, 33, 1, 6)"_s.arg(m_nOtherNode)
            .arg(m_nOwnNode));
    Param().SetCurNode(m_nOwnNode);
    auto* all = OpenView<CRsEvidZukaPoz>(new CEvidZukaPozPolList, kTplEvidZukaPozPolList);
    ASSERT_NE(all, nullptr) << Boxes().toStdString();
    // Left out are item 203 of the other node and item 201 without a resource. Sorting makes the
    // check independent of the list's order; the quote sorts before the hyphen, so P'1 precedes
    // P-2.
    QStringList rows = Cells(*all, {u"IdeEvidDokl"_s, u"IdeAnZdroje"_s, u"Mno"_s});
    rows.sort();
    EXPECT_EQ(rows, (QStringList{u"P'1|R-0|6"_s, u"P'1|R-A|2"_s, u"P-2|R-A|1"_s}));
    // Opened from the stock card of R-0.
    Param().SetCurAnZdroje(33);
    // No filter is passed, so the narrowing to R-0 comes from the current resource alone. It is
    // set back to 0 before the null check, so a failure there does not leave it set.
    auto* card = OpenView<CRsEvidZukaPoz>(new CEvidZukaPozPolList, kTplEvidZukaPozPolList);
    Param().SetCurAnZdroje(0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Cells(*card, {u"IdeEvidDokl"_s, u"IdeAnZdroje"_s}), QStringList{u"P'1|R-0"_s});
}

// The wrap of a dispatch's resources is the condition the dispatch forms depend on, so its text is what is checked.
TEST_P(EvidZukaPozFormTest, OnADispatchTheResourceFieldWrapsItsMeansConditionToResourcesOnTheAccounts)
{
    auto* form = OpenRequest(100);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    auto* field = dynamic_cast<CIdeAnZdrojeProstrZukaEd*>(form->GetControl(kIdeAnZdroje));
    ASSERT_NE(field, nullptr);
    ::Type(*form, kIdeAnZdroje, u"R"_s);
    const QString plain = field->GetQueryCondition();
    // The names come from the header of request 100. The IS NULL branches let ownerless resources
    // such as R-0 be offered too.
    const QString owners = u" AND (Org.NazOrg = 'OSS A' OR Org.NazOrg IS NULL) AND (NazOrgStrukt = 'OJ A' OR "
                           "NazOrgStrukt IS NULL)"_s;
    ASSERT_TRUE(plain.endsWith(owners)) << plain.toStdString();
    // Cutting off the known ending leaves the part for the means, so the test need not fix its
    // wording.
    const QString means = plain.chopped(owners.size());
    // Setting the flag by hand lets one field give both texts. The account condition joins the
    // means inside one pair of brackets, so an OR among the means could not bypass it, and the
    // owners' condition stays outside.
    field->m_bAccountedOnly = true;
    EXPECT_EQ(field->GetQueryCondition(), u"("_s + means + u" AND (AnZdroje.MnoUct <> 0))"_s + owners);
}

// GoogleTest treats TEST_P bodies as patterns and runs them only for an instantiated suite.
ZYR_INSTANTIATE_DATABASE_TESTS(EvidZukaPozFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
