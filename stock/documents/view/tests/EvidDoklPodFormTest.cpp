/*
 * Fills in the transfer forms as a user would, saves or sends a command, and compares the stored
 * rows, the shown fields and the message boxes with what is expected. The fixture seeds one posted
 * transfer and the account items around it; OpenPosted shows that transfer, and NewTransfer
 * prepares an unsaved one that a test can still spoil or complete. Message texts pile up in
 * m_boxes, so tests clear them just before the step whose messages they compare. Counts such as
 * one document and two lines refer to the seeded rows.
 */
#include "stock/documents/view/EvidDoklPodForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrButton.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "framework/ui/testkit/UserTyping.h"
#include "measures/view/MeasuresControlIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "stock/documents/view/EvidDoklPolBodyList.h"
#include "stock/documents/view/EvidDoklPolPodList.h"
#include "stock/documents/view/EvidDoklPolPreList.h"
#include "stock/documents/view/tests/StockDocumentFormTest.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Stores S1 (symbol "B") and S2 ("C"), groups G1 ("A") and G2 of the own node, the means "Deka".
// Account items: R1 of S1 and G1, its counter item R1-AC of S2 and G1 at the same price, and R5 of S1
// and G1. Transfer 100 "001" is posted without a source group and moves R1 into R1-AC.
class EvidDoklPodFormTest : public StockDocumentFormTest
{
protected:
    // A skip or fatal failure in the base only returns from the base, so it has to be asked for
    // here before anything is inserted.
    void SetUp() override
    {
        StockDocumentFormTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const QString& sql : {
                 u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, SymZdroje) VALUES "
                 "(10, 'G-ES-10', %1, 'S1', 'B'), (11, 'G-ES-11', %1, 'S2', 'C')"_s,
                 u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup, "
                 "SymZdroje) VALUES (20, 'G-EI-20', %1, 'G1', 'A'), (21, 'G-EI-21', %1, 'G2', 'D')"_s,
                 u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %1, 'ks', 'N')"_s,
                 u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ, Jkpov) VALUES "
                 "(25, 'G-P-25', %1, 'Deka', 5, 'J-1')"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
                 "nEvidSkladu, nEvidInventSkup, CenJedn, CenJednPresn, CenIndex) VALUES "
                 "(30, 'G-A-30', %1, 1, 'R1', 'Deky', 25, 10, 20, 12.5, 12.5, 1), "
                 "(33, 'G-A-33', %1, 1, 'R1-AC', 'Deky - R1-AC', 25, 11, 20, 12.5, 12.5, 1), "
                 "(34, 'G-A-34', %1, 1, 'R5', 'Vaky', 25, 10, 20, 3, 3, 1)"_s,
                 u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, JeStavAkt, "
                 "nEvidSkladu, nEvidSkladu2, nEvidInventSkup2, JeOchr1) VALUES "
                 "(100, 'G-ED-100', %1, 3, '001', 'A', 10, 11, 20, 'A')"_s,
                 u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
                 "VALUES (200, 'G-EP-200', %1, 100, 30, 0, 2), (201, 'G-EP-201', %1, 100, 33, 1, 2)"_s,
                 u"INSERT INTO EvidDoklPolVaz (nEvidDoklPolVaz, gEvidDoklPolVaz, nUzlu, nEvidDoklPolOd, "
                 "nEvidDoklPolDo) VALUES (220, 'G-EV-220', %1, 200, 201)"_s,
             })
            Db().ExecuteSQL(QString(sql).replace(u"%1"_s, QString::number(m_nOwnNode)));
    }
    // The current node is set before the form is created, so the form opens in the node that owns
    // the seeded rows.
    template <typename Form> Form* Open(int templateId, const QString& filter = QString())
    {
        Param().SetCurNode(m_nOwnNode);
        return OpenView<CRsEvidDoklPod>(new Form, templateId, filter);
    }
    CEvidDoklPodForm* OpenPosted()
    {
        return Open<CEvidDoklPodForm>(kTplEvidDoklPodForm, u"EvidDokl.nEvidDokl = 100"_s);
    }
    // A new transfer of the source item (R1) from S1 and G1 into the target store and group, the custodian
    // handing over.
    CEvidDoklPodFormAdd* NewTransfer(const QString& targetStore, const QString& targetGroup, bool custodian = true,
                                     long source = 30)
    {
        // The item is picked while no target has been chosen yet;
        // AChangedTargetStoreFindsItsOwnTargetItem covers the opposite order.
        auto* form = Open<CEvidDoklPodFormAdd>(kTplEvidDoklPodFormAdd);
        if (!form)
            return nullptr;
        UserChooses(form, kEvidSklad, u"S1"_s);
        UserChooses(form, kInventSkup, u"G1"_s);
        EXPECT_TRUE(Pick(*form, source));
        // An empty text leaves the combo untouched, which is how a case gets a transfer without a
        // target store.
        if (!targetStore.isEmpty())
            UserChooses(form, kIdeEvidSkladu2, targetStore);
        if (!targetGroup.isEmpty())
            UserChooses(form, kNazEvidInventSkup2, targetGroup);
        // The box is set in both directions, so passing false clears it whatever state the form
        // opened with.
        if (auto* box = dynamic_cast<CZyrButton*>(form->GetControl(kJeOchr1)))
            box->setChecked(custodian);
        return form;
    }
    // Limits the comparison to these eight commands, so other controls of the form do not disturb
    // it.
    static QStringList Shown(CEvidDoklForm& form)
    {
        return StockDocumentFormTest::Shown(form, {kWordDokl, kInsertPdf, kShowPdf, kRemovePdf, kZpetnaPrevodka,
                                                   kOdeslatData, kPromitnoutNaStav, kOdstranitZeStavu});
    }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
    // The templates that New in the item list opens.
    template <typename Rs, typename List> std::vector<int> NewOpens(int listTemplate)
    {
        Param().SetCurNode(m_nOwnNode);
        // Owns the frame until the function returns, so the list is still alive when New is sent
        // to it.
        std::vector<std::unique_ptr<CZyrFrameWnd>> frames;
        auto* list = OpenInFrame<Rs>(frames, new List, listTemplate, QString());
        if (!list) {
            // The ASSERT macros need a function returning void, so the failure is recorded by hand
            // and an empty result returned.
            ADD_FAILURE() << listTemplate << " did not open: " << Boxes().toStdString();
            return {};
        }
        // Created after the list is open, so the recorded templates are those that New opens and
        // not the list's own.
        COpenRecorder recorder;
        ZyrSendCommand(list, kCmdNew);
        return recorder.TemplateIds();
    }
};

TEST_P(EvidDoklPodFormTest, SavingFindsTheTargetAccountItemInTheTargetStoreAndGroup)
{
    auto* form = NewTransfer(u"S2"_s, u"G1"_s);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    // With the target identifier emptied, the save has to find the item itself. For source R1 and
    // target S2 and G1 that is R1-AC.
    ZyrSetWindowText(form->GetControl(kIdeAnZdroje2), QString());
    // The test enters no quantity; the form is expected to offer 1.
    EXPECT_EQ(Text(form, kMnoProstr), u"1"_s);
    ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
    EXPECT_EQ(Text(form, kIdeAnZdroje2), u"R1-AC"_s);
    EXPECT_EQ(Text(form, kNazAnZdroje2), u"Deky - R1-AC"_s);
    // The seed holds document 100 alone, so the other key is that of the transfer just saved.
    const QString key = Rows(u"SELECT nEvidDokl FROM EvidDokl WHERE nEvidDokl <> 100"_s).value(0);
    // The number follows the seeded 001, the kind is 3 as in the seeded transfer, and 11 and 20
    // are the keys of S2 and G1.
    EXPECT_EQ(Rows(u"SELECT IdeEvidDokl, KodEvidDokl, nEvidSkladu2, nEvidInventSkup2 FROM EvidDokl "
                   "WHERE nEvidDokl = "_s +
                   key),
              QStringList{u"002|3|11|20"_s});
    // The query gives no order, so the rows are sorted before they are compared: R1 (30) as the
    // source line and R1-AC (33) as the target line.
    QStringList items = Rows(u"SELECT nAnZdroje, Znam FROM EvidDoklPol WHERE nEvidDokl = "_s + key);
    items.sort();
    EXPECT_EQ(items, (QStringList{u"30|0"_s, u"33|1"_s}));
    // Follows the link through both its lines, so a link with its ends swapped would read 33|30
    // and fail. The raw links and lines are printed on failure, since the join shows nothing when
    // one end is absent.
    EXPECT_EQ(
        Rows(u"SELECT Src.nAnZdroje, Dst.nAnZdroje FROM EvidDoklPolVaz JOIN EvidDoklPol Src ON Src.nEvidDoklPol = "
             "EvidDoklPolVaz.nEvidDoklPolOd JOIN EvidDoklPol Dst ON Dst.nEvidDoklPol = "
             "EvidDoklPolVaz.nEvidDoklPolDo WHERE Src.nEvidDokl = "_s +
             key),
        QStringList{u"30|33"_s})
        << Rows(u"SELECT nEvidDoklPolOd, nEvidDoklPolDo FROM EvidDoklPolVaz"_s).join(u' ').toStdString() << " / "
        << Rows(u"SELECT nEvidDoklPol, nEvidDokl FROM EvidDoklPol"_s).join(u' ').toStdString();
}

// R5 has no counter item in S2 and G1: saving creates it as a copy of R5 there and links the line to it.
TEST_P(EvidDoklPodFormTest, SavingCreatesAMissingTargetAccountItem)
{
    // Key 34 is R5, which lies in S1 and G1 like R1 but has no partner in the target store.
    auto* form = NewTransfer(u"S2"_s, u"G1"_s, true, 34);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    ZyrSetWindowText(form->GetControl(kIdeAnZdroje2), QString());
    ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
    EXPECT_EQ(Text(form, kIdeAnZdroje2), u"R5-AC"_s);
    // The created item keeps the means of R5 (25), takes the target's store (11) and group (20),
    // and has its own identifier added to the name, in the pattern of the seeded R1-AC.
    EXPECT_EQ(Rows(u"SELECT nProstr, nEvidSkladu, nEvidInventSkup, NazAnZdroje FROM AnZdroje "
                   "WHERE IdeAnZdroje = 'R5-AC'"_s),
              QStringList{u"25|11|20|Vaky - R5-AC"_s});
    // The key of the new item is not known beforehand, so the linked key is compared with the one
    // looked up by identifier. The check above has already shown that the item exists, so two
    // empty results cannot pass here.
    EXPECT_EQ(Rows(u"SELECT Dst.nAnZdroje FROM EvidDoklPolVaz JOIN EvidDoklPol Src ON Src.nEvidDoklPol = "
                   "EvidDoklPolVaz.nEvidDoklPolOd JOIN EvidDoklPol Dst ON Dst.nEvidDoklPol = "
                   "EvidDoklPolVaz.nEvidDoklPolDo WHERE Src.nAnZdroje = 34"_s),
              Rows(u"SELECT nAnZdroje FROM AnZdroje WHERE IdeAnZdroje = 'R5-AC'"_s));
}

TEST_P(EvidDoklPodFormTest, ATransferThatCannotBeMadeIsRefusedAndNothingIsStored)
{
    // Each case spoils one thing in an otherwise complete transfer. R5 exists but lies in S1, so
    // for target S2 it is found, falls out of scope and is refused by its store. R'9 has an
    // apostrophe so that the lookup must quote it correctly and report it as not found instead of
    // failing in the SQL. An empty message list means the save is refused without a message box
    // being recorded.
    const struct
    {
        const char* title;
        QString targetStore;
        QString targetGroup;
        QString targetIdentifier;
        bool custodian;
        QStringList messages;
    } cases[] = {
        {"same store and group",
         u"S1"_s,
         u"G1"_s,
         QString(),
         true,
         {u"Převodka nesmí mít stejný evidenční sklad a zároveň stejnou inventurní skupinu!\n\nZměňte buď evidenční "
          "sklad nebo inventurní skupinu, na kterou převádíte !"_s}},
        {"a target of another store",
         u"S2"_s,
         u"G1"_s,
         u"R5"_s,
         true,
         {u"Zdroj 'R5' je zařazen do evidenčního skladu 'S1'\nNelze ho proto vložit do dokladu evidenčního skladu "
          "'S2' !"_s}},
        {"a target not stored", u"S2"_s, u"G1"_s, u"R'9"_s, true, {u"Zdroj 'R'9'\nnebyl nalezen!"_s}},
        {"no custodian side",
         u"S2"_s,
         u"G1"_s,
         QString(),
         false,
         {u"Zvolte, zda ochraňovatel předáva nebo přebírá!\n"_s}},
        {"no target store", QString(), u"G2"_s, QString(), true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Each case gets a new form, closed at the end of the round, so no input carries over to
        // the next.
        auto* form = NewTransfer(c.targetStore, c.targetGroup, c.custodian);
        ASSERT_NE(form, nullptr) << Boxes().toStdString();
        ZyrSetWindowText(form->GetControl(kIdeAnZdroje2), c.targetIdentifier);
        // Drops whatever was shown while the form was being filled in; the list is compared whole,
        // so an extra message fails the case too.
        m_boxes.m_texts.clear();
        EXPECT_FALSE(form->SaveRecord());
        EXPECT_EQ(m_boxes.m_texts, c.messages);
        // One document and two lines are the seeded transfer, so any other count means that the
        // refused save left something behind.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDokl"_s), QStringList{u"1"_s});
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDoklPol"_s), QStringList{u"2"_s});
        form->window()->close();
    }
}

// R5 has no counter item in S2 and G1: a save refused after its check made one leaves none, and the form saves
// once the refused field is mended, making the item then.
TEST_P(EvidDoklPodFormTest, ARefusedTransferLeavesNoTargetItemItMadeAndSavesOnceMended)
{
    // R5 makes the save create a target item, and the custodian left out makes the same save fail.
    auto* form = NewTransfer(u"S2"_s, u"G1"_s, false, 34);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    ZyrSetWindowText(form->GetControl(kIdeAnZdroje2), QString());
    // Keys and identifiers are noted before the save, so the comparison afterwards catches an
    // added item under whatever name.
    const QStringList items = Rows(u"SELECT nAnZdroje, IdeAnZdroje FROM AnZdroje ORDER BY nAnZdroje"_s);
    m_boxes.m_texts.clear();
    EXPECT_FALSE(form->SaveRecord());
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Zvolte, zda ochraňovatel předáva nebo přebírá!\n"_s});
    EXPECT_EQ(Rows(u"SELECT nAnZdroje, IdeAnZdroje FROM AnZdroje ORDER BY nAnZdroje"_s), items)
        << "the refused save made no item";
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDokl"_s), QStringList{u"1"_s});
    auto* custodian = dynamic_cast<CZyrButton*>(form->GetControl(kJeOchr1));
    ASSERT_NE(custodian, nullptr);
    // The same form is saved again, not a new one, so anything the refused attempt left in its
    // state would show here.
    custodian->setChecked(true);
    m_boxes.m_texts.clear();
    ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
    // A count of 1 shows that the second save did create the item and that the two attempts did
    // not make two.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnZdroje WHERE IdeAnZdroje = 'R5-AC'"_s), QStringList{u"1"_s});
    EXPECT_EQ(Rows(u"SELECT Dst.nAnZdroje FROM EvidDoklPolVaz JOIN EvidDoklPol Src ON Src.nEvidDoklPol = "
                   "EvidDoklPolVaz.nEvidDoklPolOd JOIN EvidDoklPol Dst ON Dst.nEvidDoklPol = "
                   "EvidDoklPolVaz.nEvidDoklPolDo WHERE Src.nAnZdroje = 34"_s),
              Rows(u"SELECT nAnZdroje FROM AnZdroje WHERE IdeAnZdroje = 'R5-AC'"_s));
}

// The source given while the target store and group are the source's offers no target item; a target
// store chosen later finds the item there.
TEST_P(EvidDoklPodFormTest, AChangedTargetStoreFindsItsOwnTargetItem)
{
    // The source can reach the form through the picker or by typing its identifier, and both ways
    // must leave the target equally open.
    const struct
    {
        const char* title;
        bool typed;
    } cases[] = {{"picked", false}, {"typed", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Removes what the previous round saved, links before lines and lines before documents,
        // and keeps the seeded transfer. Otherwise the second round would count two target lines
        // where one is expected.
        Db().ExecuteSQL(u"DELETE FROM EvidDoklPolVaz WHERE nEvidDoklPolVaz <> 220"_s);
        Db().ExecuteSQL(u"DELETE FROM EvidDoklPol WHERE nEvidDokl <> 100"_s);
        Db().ExecuteSQL(u"DELETE FROM EvidDokl WHERE nEvidDokl <> 100"_s);
        auto* form = Open<CEvidDoklPodFormAdd>(kTplEvidDoklPodFormAdd);
        ASSERT_NE(form, nullptr) << Boxes().toStdString();
        UserChooses(form, kEvidSklad, u"S1"_s);
        UserChooses(form, kInventSkup, u"G1"_s);
        // The target is set to the source's own store and group before the source is given, so at
        // that moment no target item can be right.
        UserChooses(form, kIdeEvidSkladu2, u"S1"_s);
        UserChooses(form, kNazEvidInventSkup2, u"G1"_s);
        if (c.typed) {
            UserTypes(form, kIdeAnZdroje, u"R1"_s);
            ZyrSendCommand(form->GetControl(kIdeAnZdroje), kCmdCommit);
        } else {
            ASSERT_TRUE(Pick(*form, 30));
        }
        if (auto* box = dynamic_cast<CZyrButton*>(form->GetControl(kJeOchr1)))
            box->setChecked(true);
        // R1 does lie in the target store and group here, so a search by those alone would offer
        // the item as its own target.
        EXPECT_EQ(Text(form, kIdeAnZdroje2), QString()) << "the source is no target of its own store";
        m_boxes.m_texts.clear();
        EXPECT_FALSE(form->SaveRecord());
        EXPECT_EQ(m_boxes.m_texts, QStringList{u"Převodka nesmí mít stejný evidenční sklad a zároveň stejnou "
                                               "inventurní skupinu!\n\nZměňte buď evidenční sklad nebo inventurní "
                                               "skupinu, na kterou převádíte !"_s});
        // A refused save that had filled in R1 would keep the later save from looking for R1-AC.
        EXPECT_EQ(Text(form, kIdeAnZdroje2), QString()) << "the refusal leaves the target empty";
        EXPECT_EQ(Text(form, kNazAnZdroje2), QString());
        // Just the store changes; the source is not entered again and the group stays G1. The save
        // must therefore search anew and arrive at R1-AC, key 33.
        UserChooses(form, kIdeEvidSkladu2, u"S2"_s);
        m_boxes.m_texts.clear();
        ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
        EXPECT_EQ(Text(form, kIdeAnZdroje2), u"R1-AC"_s);
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDoklPol WHERE nEvidDokl <> 100 AND nAnZdroje = 33"_s),
                  QStringList{u"1"_s});
        form->window()->close();
    }
}

// A transfer saves with its header alone: the item row nobody typed into is no item.
TEST_P(EvidDoklPodFormTest, ATransferSavesWithoutItems)
{
    // Filled in by hand because NewTransfer always picks an item.
    auto* form = Open<CEvidDoklPodFormAdd>(kTplEvidDoklPodFormAdd);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    UserChooses(form, kEvidSklad, u"S1"_s);
    UserChooses(form, kInventSkup, u"G1"_s);
    UserChooses(form, kIdeEvidSkladu2, u"S2"_s);
    UserChooses(form, kNazEvidInventSkup2, u"G1"_s);
    if (auto* box = dynamic_cast<CZyrButton*>(form->GetControl(kJeOchr1)))
        box->setChecked(true);
    m_boxes.m_texts.clear();
    EXPECT_TRUE(form->SaveRecord()) << Boxes().toStdString();
    EXPECT_EQ(m_boxes.m_texts, QStringList());
    EXPECT_EQ(Rows(u"SELECT nEvidSkladu, nEvidSkladu2 FROM EvidDokl WHERE nEvidDokl <> 100"_s),
              QStringList{u"10|11"_s});
    // Still the two seeded lines: the untouched item row added none.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDoklPol"_s), QStringList{u"2"_s});
}

TEST_P(EvidDoklPodFormTest, APostedTransferIsLockedButTakesTheSourceGroupItLacks)
{
    auto* form = OpenPosted();
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    // The locks below follow from the posted state, so there is no point in going on without it.
    ASSERT_TRUE(form->IsPosted());
    // Text fields are locked by being read-only, while the combos and boxes further down are
    // disabled, hence the two different checks.
    for (const int id : {kIdeEvidDokl, kIdeAnZdroje, kNazAnZdroje, kMnoProstr, kNazOrgOss, kZkrMista2}) {
        SCOPED_TRACE(id);
        auto* edit = dynamic_cast<CZyrEdit*>(form->GetControl(id));
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isReadOnly());
    }
    // Document 100 was seeded without nEvidInventSkup, so this combo is the one left open for
    // completing it.
    EXPECT_TRUE(form->GetControl(kInventSkup)->isEnabled());
    for (const int id : {kEvidSklad, kIdeEvidSkladu2, kNazEvidInventSkup2, kJeOchr1, kJeOchr2}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(form->GetControl(id)->isEnabled());
    }
    EXPECT_FALSE(form->CanDelete());
    // The list is compared whole and in order, so a button that should be hidden fails the test
    // just as an absent one does.
    EXPECT_EQ(Shown(*form), (QStringList{u"Vytvořit doc dokument převodka"_s, u"Vložit pdf dokument"_s,
                                         u"Vytvořit zpětnou převodku"_s, u"Odeslat data"_s, u"Odstranit ze stavu"_s}));
    CEvidDoklPolBodyList* list = form->GetItemList();
    ASSERT_NE(list, nullptr);
    list->LoadAllRows();
    ASSERT_EQ(list->GetRowCount(), 1);
    EXPECT_EQ(list->GetCellText(0, list->FindColumn(u"AnZdroje.IdeAnZdroje"_s)), u"R1"_s);
    EXPECT_EQ(list->GetCellText(0, list->FindColumn(u"AnZdroje2.IdeAnZdroje"_s)), u"R1-AC"_s);
    EXPECT_EQ(Text(form, kIdeAnZdroje2), u"R1-AC"_s);
    ExpectNoFurtherItem(*form, 1);
    Grab(*form, u"1605"_s);
}

TEST_P(EvidDoklPodFormTest, TheReverseTransferOpensInAFormOfItsOwn)
{
    auto* form = OpenPosted();
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    // Answers the question in place of the user. The identifier is passed by reference, so Z-1
    // becomes the number of the reverse transfer and the test can find it by that.
    form->SetReverseQuestion([](bool reverse, const QString&, int, QString& identifier, QObject*) {
        identifier = u"Z-1"_s;
        return reverse;
    });
    COpenRecorder recorder;
    ZyrSendCommand(form, kZpetnaPrevodka);
    const QStringList reverse =
        Rows(u"SELECT nEvidDokl, nEvidSkladu, nEvidSkladu2 FROM EvidDokl WHERE IdeEvidDokl = 'Z-1'"_s);
    // Stops here when no reverse transfer was stored, because the lines below read its first row.
    ASSERT_EQ(reverse.size(), 1) << Boxes().toStdString();
    // The key in front varies, so just the stores are compared: the posted transfer goes from 10
    // to 11, its reverse from 11 to 10.
    EXPECT_TRUE(reverse[0].endsWith(u"|11|10"_s)) << reverse[0].toStdString();
    ASSERT_EQ(recorder.TemplateIds(), std::vector{kTplEvidDoklPodForm});
    // The part before the first bar is the new document's key, so the opened form must be filtered
    // to the reverse transfer and not to document 100.
    EXPECT_EQ(recorder.m_opened[0].Filter(), u"EvidDokl.nEvidDokl = "_s + reverse[0].section(u'|', 0, 0));
    // The transfer that was reversed keeps its state and its number.
    EXPECT_EQ(Rows(u"SELECT JeStavAkt, IdeEvidDokl FROM EvidDokl WHERE nEvidDokl = 100"_s), QStringList{u"A|001"_s});
}

// New in the item lists of the protocols and of the transfers opens the form of a new one.
TEST_P(EvidDoklPodFormTest, NewInTheProtocolAndTransferItemListsOpensTheirNewForms)
{
    // The extra parentheses keep the macro from splitting its arguments at the comma between the
    // template arguments.
    EXPECT_EQ((NewOpens<CRsEvidDoklPre, CEvidDoklPolPreList>(kTplEvidDoklPolPreList)),
              std::vector{kTplEvidDoklPreFormAdd});
    EXPECT_EQ((NewOpens<CRsEvidDoklPod, CEvidDoklPolPodList>(kTplEvidDoklPolPodList)),
              std::vector{kTplEvidDoklPodFormAdd});
}

// Supplies the parameters for the TEST_P cases above; without an instantiation GoogleTest would
// not run them.
ZYR_INSTANTIATE_DATABASE_TESTS(EvidDoklPodFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
