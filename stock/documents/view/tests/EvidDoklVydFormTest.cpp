/*
 * Drives the issue forms, plain and QMT, against a seeded database the way a person would: a form
 * is opened, values are typed or picked through the base class helpers, and commands are sent to
 * it. The outcome is read back from the control texts, from the tables by SQL, or from a
 * COpenRecorder that notes which views a command wanted to open. SetUp seeds the same rows for
 * each test, and a test that needs other data changes the tables before it opens the form. Texts
 * of message boxes gather in m_boxes, mostly to explain a failed opening.
 */
#include "stock/documents/view/EvidDoklVydForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListView.h"
#include "measures/view/MeasuresControlIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/resources/RsAnZdroje.h"
#include "stock/documents/view/EvidDoklPolBodyList.h"
#include "stock/documents/view/EvidDoklPolPriList.h"
#include "stock/documents/view/tests/StockDocumentFormTest.h"
#include "stock/operations/view/EvidVydToPriDialog.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Store S1 and group G1 of the own node, the unit "ks" and the means "Deka"; account items R1
// "Deky" (exact price 12.5, no register price) and R2 "Stany" (exact 12, register price 15), both of
// S1 and G1. Issue 100 of the own node is posted; issue 101 of the other node keeps a pdf.
class EvidDoklVydFormTest : public StockDocumentFormTest
{
protected:
    void SetUp() override
    {
        // The base class goes first because the inserts use its database and node numbers. A skip
        // or fatal failure there ends only the base function, so it has to be asked about here
        // before any SQL runs.
        StockDocumentFormTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Rows that others refer to come first: store, group and unit, then the means, the account
        // items, the file, the documents and last their items. In each text %1 becomes the own
        // node and %2 the other one; replace() is used since not every statement has a %2, which
        // arg() would complain about.
        for (const QString& sql : {
                 u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu) VALUES "
                 "(10, 'G-ES-10', %1, 'S1')"_s,
                 u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup) VALUES "
                 "(20, 'G-EI-20', %1, 'G1')"_s,
                 u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %1, 'ks', 'N')"_s,
                 u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ, Jkpov, KoefMJPom, JeZaokrMJPom, "
                 u"KoefMJMan, "
                 "JeZaokrMJMan) VALUES (25, 'G-P-25', %1, 'Deka', 5, 'J-1', 1.25, 'A', 1.25, 'N')"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
                 "nEvidSkladu, nEvidInventSkup, CenJedn, CenJednPresn, CenJednZepo, CenIndex) VALUES "
                 "(30, 'G-A-30', %1, 1, 'R1', 'Deky', 25, 10, 20, 12.5, 12.5, 0, 1), "
                 "(31, 'G-A-31', %1, 1, 'R2', 'Stany', 25, 10, 20, 12, 12, 15, 1)"_s,
                 u"INSERT INTO Soub (nSoub, gSoub, nUzlu, ExtSoub, DelkaSoub) VALUES (50, 'G-S-50', %2, 'pdf', 8)"_s,
                 u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, JeStavAkt, nSoub) "
                 "VALUES (100, 'G-ED-100', %1, 1, 'P-100', 'A', NULL), (101, 'G-ED-101', %2, 1, 'C-101', 'N', 50)"_s,
                 u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
                 "VALUES (200, 'G-EP-200', %1, 100, 30, 0, 2), (201, 'G-EP-201', %1, 100, 31, 0, 1)"_s,
             })
            Db().ExecuteSQL(QString(sql)
                                .replace(u"%1"_s, QString::number(m_nOwnNode))
                                .replace(u"%2"_s, QString::number(m_nOtherNode)));
    }
    // The own node is made current before the view exists, so that the form opens in its context.
    // The result can be null, which is why the tests assert on it before use.
    template <typename Form> Form* Open(int templateId, const QString& filter = QString())
    {
        Param().SetCurNode(m_nOwnNode);
        return OpenView<CRsEvidDoklVyd>(new Form, templateId, filter);
    }
    // Hides the base class helper of the same name and fixes the set of buttons asked about. The
    // texts come back in the order of this list, not in that of the layout, so expected lists must
    // follow it.
    static QStringList Shown(CEvidDoklVydForm& form)
    {
        return StockDocumentFormTest::Shown(form, {kWordDokl, kPrijemkaZVydejky, kInsertPdf, kShowPdf, kRemovePdf,
                                                   kOdeslatData, kPromitnoutNaStav, kOdstranitZeStavu});
    }
    static QString Number(QString text) { return text.remove(u' ').replace(u',', u'.'); }
    // A look at the items' tab, when a folder for the grabs is given.
    static void GrabItems(CEvidDoklVydForm& form, const QString& name)
    {
        const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR");
        auto* tabs = form.findChild<QTabWidget*>();
        if (folder.isEmpty() || !tabs)
            return;
        tabs->setCurrentIndex(1);
        // Lets the newly chosen tab be laid out and painted before it is grabbed.
        QApplication::processEvents();
        form.window()->grab().save(folder + u'/' + name + u".png"_s);
    }
};

TEST_P(EvidDoklVydFormTest, ANewIssueStoresItsFirstItemPickedByIdentifier)
{
    // The first issue of the node.
    Db().ExecuteSQL(u"DELETE FROM EvidDoklPol"_s);
    // The items were deleted first because they refer to this issue. Now the own node has no
    // document left, and the saved issue is expected to get number 001 even though the other node
    // still has C-101.
    Db().ExecuteSQL(u"DELETE FROM EvidDokl WHERE nEvidDokl = 100"_s);
    auto* form = Open<CEvidDoklVydFormAdd>(kTplEvidDoklVydFormAdd);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(form->GetState(), CZyrRecordView::kNew);
    EXPECT_FALSE(Text(form, kDatEvidDokl).isEmpty());
    EXPECT_EQ(Text(form, kMnoProstr), u"1"_s);
    // One pick fills fields from three tables: identifier, name and price from AnZdroje, "Deka"
    // and "J-1" from the means 25 it refers to, and "ks" from that means' unit 5.
    ASSERT_TRUE(Pick(*form, 30));
    EXPECT_EQ(Text(form, kIdeAnZdroje), u"R1"_s);
    EXPECT_EQ(Text(form, kNazAnZdroje), u"Deky"_s);
    EXPECT_EQ(Text(form, kNazProstr), u"Deka"_s);
    EXPECT_EQ(Text(form, kIdeMJ), u"ks"_s);
    EXPECT_EQ(Text(form, kJkpov), u"J-1"_s);
    EXPECT_EQ(Number(Text(form, kCenJedn)).toDouble(), 12.5);

    // A single save has to store both the document and its first item; the queries below look for
    // a header of kind 1 and one item of account item 30 with Znam 0, the outgoing sign.
    ASSERT_TRUE(form->SaveRecord()) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT IdeEvidDokl, KodEvidDokl FROM EvidDokl WHERE nEvidDokl NOT IN (100, 101)"_s),
              QStringList{u"001|1"_s});
    const QStringList items = Rows(u"SELECT EvidDoklPol.nAnZdroje, EvidDoklPol.Znam FROM EvidDoklPol JOIN EvidDokl "
                                   "ON EvidDokl.nEvidDokl = EvidDoklPol.nEvidDokl WHERE EvidDokl.nEvidDokl <> 101"_s);
    EXPECT_EQ(items, QStringList{u"30|0"_s});
    ASSERT_NE(form->GetItemList(), nullptr);
    EXPECT_EQ(form->GetItemList()->GetRowCount(), 1);
}

// "Vytvořit příjemku": "Ne" makes and opens nothing; "Ano" makes the receipt of the issue and opens it
// in the receipt form once this connection reads it.
TEST_P(EvidDoklVydFormTest, CreateReceiptMakesTheReceiptOfTheIssueAndOpensIt)
{
    // The seed leaves the issue without store and group. They are set to those of R1 and R2 before
    // the form reads the record, so that the receipt can use the same account items.
    Db().ExecuteSQL(u"UPDATE EvidDokl SET nEvidSkladu = 10, nEvidInventSkup = 20 WHERE nEvidDokl = 100"_s);
    auto* form = Open<CEvidDoklVydForm>(kTplEvidDoklVydForm, u"EvidDokl.nEvidDokl = 100"_s);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    COpenRecorder recorder;
    // The refusal runs first, and neither the receipts nor the recorder are reset between the
    // rounds. One receipt and one opened form at the end therefore also prove that "Ne" did
    // nothing.
    for (const bool ano : {false, true}) {
        bool asked = false;
        // The dialog is modal, so the command below returns only after it closes. The click is
        // queued beforehand and runs in the dialog's own event loop. A failed ASSERT in the lambda
        // leaves only the lambda, hence the separate check of asked afterwards.
        QTimer::singleShot(0, CaseObject(), [&] {
            auto* dialog = dynamic_cast<CEvidVydToPriDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            asked = true;
            // The dialog's buttons carry their command id, written in decimal, as object name.
            dialog->findChild<QPushButton*>(QString::number(ano ? kCmdOk : kCmdCancel))->click();
        });
        ZyrSendCommand(form, kPrijemkaZVydejky);
        EXPECT_TRUE(asked);
    }
    const QStringList receipts = Rows(u"SELECT nEvidDokl FROM EvidDokl WHERE KodEvidDokl = 0"_s);
    ASSERT_EQ(receipts.size(), 1) << m_boxes.m_texts.join(u'|').toStdString();
    // Into the issue's own store and group its accounting items serve.
    EXPECT_EQ(Rows(u"SELECT nAnZdroje FROM EvidDoklPol WHERE nEvidDokl = "_s + receipts[0] + u" ORDER BY nAnZdroje"_s),
              (QStringList{u"30"_s, u"31"_s}));
    EXPECT_EQ(recorder.TemplateIds(), std::vector{kTplEvidDoklPriForm});
    EXPECT_EQ(recorder.Last().Filter(), u"EvidDokl.nEvidDokl = "_s + receipts[0]);
}

TEST_P(EvidDoklVydFormTest, NewInTheIssueListOpensTheNewIssue)
{
    Param().SetCurNode(m_nOwnNode);
    auto* list = OpenView<CRsEvidDoklVyd>(new CEvidDoklPolVydList, kTplEvidDoklPolVydList);
    ASSERT_NE(list, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    // Created once the list is open, so it can hold only what the New command opens.
    COpenRecorder recorder;
    ZyrSendCommand(list, kCmdNew);
    EXPECT_EQ(recorder.TemplateIds(), std::vector{kTplEvidDoklVydFormAdd});
}

TEST_P(EvidDoklVydFormTest, AnItemWithoutANameIsRefusedAndNothingIsStored)
{
    auto* form = Open<CEvidDoklVydFormAdd>(kTplEvidDoklVydFormAdd);
    ASSERT_NE(form, nullptr);
    // The quantity typed makes the row an item; left untouched, the row would be none.
    ZyrSetWindowText(form->GetControl(kMnoProstr), u"3"_s);
    // Drops any text collected while the form was opened, so that the comparison below sees the
    // messages of the save alone. The two counts of 2 are the seeded rows, which means neither a
    // header nor an item was left behind.
    m_boxes.m_texts.clear();
    EXPECT_FALSE(form->SaveRecord());
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Název zdr.\" není vyplněné !"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDokl"_s), QStringList{u"2"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDoklPol"_s), QStringList{u"2"_s});
}

TEST_P(EvidDoklVydFormTest, APostedIssueIsLockedAndOffersOnlyItsRemovalFromTheStates)
{
    auto* form = Open<CEvidDoklVydForm>(kTplEvidDoklVydForm, u"EvidDokl.nEvidDokl = 100"_s);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_TRUE(form->IsPosted());
    // Takes samples from the document's head, its item and its organisation, as the lock has to
    // cover all three.
    for (const int id : {kIdeEvidDokl, kIdeAnZdroje, kNazAnZdroje, kMnoProstr, kNazOrgOss}) {
        SCOPED_TRACE(id);
        auto* edit = dynamic_cast<CZyrEdit*>(form->GetControl(id));
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isReadOnly());
    }
    EXPECT_FALSE(form->CanDelete());
    // Three of the eight buttons are missing: showing and removing a pdf, as nSoub is NULL here,
    // and putting the issue into the states, as it is already there.
    EXPECT_EQ(Shown(*form), (QStringList{u"Vytvořit doc dokument výdejka"_s, u"Vytvořit příjemku"_s,
                                         u"Vložit pdf dokument"_s, u"Odeslat data"_s, u"Odstranit ze stavu"_s}));
    ExpectNoFurtherItem(*form, 2);
    GrabItems(*form, u"1062-items"_s);
}

TEST_P(EvidDoklVydFormTest, AnotherNodesIssueOffersOnlyItsStoredPdf)
{
    auto* form = Open<CEvidDoklVydForm>(kTplEvidDoklVydForm, u"EvidDokl.nEvidDokl = 101"_s);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_TRUE(form->HasStoredFile());
    // Issue 101 has file 50, yet inserting or removing a pdf is not offered, nor is any other
    // action, because the issue belongs to a node other than the current one.
    EXPECT_EQ(Shown(*form), QStringList{u"Zobrazit pdf dokument"_s});
    EXPECT_FALSE(form->CanDelete());
}

TEST_P(EvidDoklVydFormTest, AQmtItemSellsAtTheRegisterPriceWhereItIsKnown)
{
    auto* form = Open<CEvidDoklVydQmtFormAdd>(kTplEvidDoklVydQmtFormAdd);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    // A register price of 0 counts as not known, so R1 falls back to 12.5, while R2 takes its
    // register price 15 over the exact 12. Both are picked into the same form, so the second pick
    // must also replace the first price.
    const struct
    {
        long key;
        double price;
    } cases[] = {{30, 12.5}, {31, 15.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(Pick(*form, c.key));
        EXPECT_EQ(Number(Text(form, kCenJednProd)).toDouble(), c.price);
    }
    // A stored QMT issue opens in the same form.
    auto* stored = Open<CEvidDoklVydQmtForm>(kTplEvidDoklVydQmtForm, u"EvidDokl.nEvidDokl = 100"_s);
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->IsPosted());
    EXPECT_EQ(stored->GetItemList()->GetRowCount(), 2);
    // Two blankets are 2.5 in either further unit; the means rounds only the auxiliary one.
    EXPECT_EQ(Text(stored, kMnoPomPol), u"3"_s);
    // Item 200 has quantity 2 and both coefficients are 1.25. JeZaokrMJPom 'A' turns 2.5 into 3
    // above, JeZaokrMJMan 'N' keeps 2.5 here.
    EXPECT_EQ(Number(Text(stored, kMnoManPol)).toDouble(), 2.5);
    GrabItems(*stored, u"1671-items"_s);
}

TEST_P(EvidDoklVydFormTest, ATypedOrganisationNameEntersThePickerFilterOnlyAsAValue)
{
    Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (60, 'G-O-60', %1, 'Sklad O''Brien'), "
                    "(61, 'G-O-61', %1, 'Obec Brno'), (62, 'G-O-62', %2, 'Jiný O''Brien')"_s.arg(m_nOwnNode)
                        .arg(m_nOtherNode));
    auto* form = Open<CEvidDoklVydFormAdd>(kTplEvidDoklVydFormAdd);
    ASSERT_NE(form, nullptr);
    // The first two cases show a match inside the name regardless of letter case, with the other
    // node's O'Brien left out. The third would select every organisation if the typed quotes ended
    // the SQL literal; as a plain value it matches none.
    const struct
    {
        QString typed;
        QStringList names;
    } cases[] = {
        {u"o'br"_s, {u"Sklad O'Brien"_s}},
        {u"BRNO"_s, {u"Obec Brno"_s}},
        {u"x' OR 'a' = 'a"_s, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ZyrSetWindowText(form->GetControl(kNazOrgOss), c.typed);
        // A new recorder for each round keeps m_opened[0] the picker of this round.
        COpenRecorder recorder;
        ZyrSendCommand(form, kPickNazOrg1);
        ASSERT_EQ(recorder.TemplateIds(), std::vector{kTplOrgExtList});
        EXPECT_TRUE(recorder.m_opened[0].Pick());
        // The filter is run by the database itself, so broken quoting would show up as a failing
        // or wrong query and not just as an unexpected text.
        QStringList names = Rows(u"SELECT NazOrg FROM Org WHERE "_s + recorder.m_opened[0].Filter());
        names.sort();
        EXPECT_EQ(names, c.names);
    }
}

TEST_P(EvidDoklVydFormTest, ATypedIdentifierClearsWhatThePickedAccountItemFilled)
{
    auto* form = Open<CEvidDoklVydFormAdd>(kTplEvidDoklVydFormAdd);
    ASSERT_NE(form, nullptr);
    // Fills the fields first; on an untouched new form their emptiness at the end would prove
    // nothing.
    ASSERT_TRUE(Pick(*form, 30));
    auto* identifier = dynamic_cast<CZyrEdit*>(form->GetControl(kIdeAnZdroje));
    ASSERT_NE(identifier, nullptr);
    identifier->setText(u"R9"_s);
    // Qt emits textEdited only for input by the user, not for setText(), so the signal is sent by
    // hand. No account item R9 exists, hence nothing can refill the fields on commit.
    emit identifier->textEdited(u"R9"_s);
    // The user leaves the identifier.
    ZyrSendCommand(identifier, kCmdCommit);
    for (const int id : {kNazAnZdroje, kNazProstr, kIdeMJ, kJkpov, kCenJedn, kCenIndex}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Text(form, id), QString());
    }
}

TEST_P(EvidDoklVydFormTest, ATypedSubAccountNarrowsTheQmtAccountItemLookup)
{
    // Only R2 gets a sub-account. An empty text must leave both items on offer, and "p1" must find
    // 'P1' in spite of the letter case.
    Db().ExecuteSQL(u"UPDATE AnZdroje SET Podpol = 'P1' WHERE nAnZdroje = 31"_s);
    auto* form = Open<CEvidDoklVydQmtFormAdd>(kTplEvidDoklVydQmtFormAdd);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Offered(*form, kPodpol, QString()), (QStringList{u"R1"_s, u"R2"_s}));
    EXPECT_EQ(Offered(*form, kPodpol, u"p1"_s), QStringList{u"R2"_s});
}

// Tests written with TEST_P run only once their suite is instantiated with parameters.
ZYR_INSTANTIATE_DATABASE_TESTS(EvidDoklVydFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
