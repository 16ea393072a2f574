/*
 * Checks who may make, change and delete receipt orders, and what a complete order still allows.
 * The node's designation decides much of this, so each test sets it before opening a form: 5 for
 * the managers' node, 4 for a branch. The forms are then driven by typed text, a picked resource
 * or a command, and judged by their controls, messages and saved rows. The fixture gives one open
 * and one complete order over the same resource, so that the state is what sets them apart.
 */
#include "stock/logistics/view/EvidZukaNprikForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListView.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "stock/logistics/view/EvidZukaBodyList.h"
#include "stock/logistics/view/LogisticsControlIds.h"
#include "stock/logistics/view/tests/EvidZukaFormTest.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

#include <QApplication>
#include <QTabWidget>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The means "Deka" in "ks" with the resource R-7 contracted for 7; the own node's order N-1 is open with an item of
// R-7 for 2, order N-2 is complete with an item of R-7 for 3.
class EvidZukaNprikFormTest : public EvidZukaFormTestBase<CRsEvidZukaNprik>
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // The base SetUp can skip or fail and still return here; nothing may be inserted then.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Kind 5 is a receipt order. The contracted 7 differs from the item quantities 2 and 3, so
        // a test can tell from the number alone whether a value came from the resource or from the
        // stored item.
        Insert({u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %1, 'ks', 'N')"_s,
                u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ, JeZruseno) VALUES "
                "(25, 'G-P-25', %1, 'Deka', 5, 'N')"_s,
                u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr, MnoDodSml) "
                "VALUES (30, 'G-A-30', %1, 1, 'R-7', 25, 7)"_s,
                u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, JeStavAkt) VALUES "
                "(100, 'G-ED-100', %1, 5, 'N-1', 'N'), (101, 'G-ED-101', %1, 5, 'N-2', 'A')"_s,
                u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
                "VALUES (200, 'G-EP-200', %1, 100, 30, 1, 2), (201, 'G-EP-201', %1, 101, 30, 1, 3)"_s});
    }
    CEvidZukaNprikForm* OpenOrder(long key) { return OpenDocument<CEvidZukaNprikForm>(kTplEvidZukaNprikForm, key); }
    bool PickResource(CEvidZukaNprikForm& form, long key)
    {
        return PickZukaRow<CRsAnZdrojeProstr>(ZyrDb(), form, kPickIdeProstr, key);
    }
};

TEST_P(EvidZukaNprikFormTest, OnTheManagersNodeANewOrderTakesTheResourcesContractedQuantityAndNeedsTheMeansName)
{
    SetDesignation(5);
    auto* form = Open<CEvidZukaNprikFormAdd>(kTplEvidZukaNprikFormAdd);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    // The reference number is prefilled with this text; it is emptied below to show that the save
    // does not insist on it.
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kCisloJednaci2)), u"Nezadáno"_s);
    ::Type(*form, kIdeEvidDokl, u"N-9"_s);
    // A quantity alone asks for the means first; the reference numbers are not asked for.
    ::Type(*form, kCisloJednaci2, QString());
    ::Type(*form, kMnoPol, u"4"_s);
    m_boxes.m_texts.clear();
    EXPECT_FALSE(form->SaveRecord());
    EXPECT_EQ(Boxes(), u"Pole \"Název prostředku\" není vyplněné !"_s);

    // The pick overwrites the typed 4 with the contracted 7 and fills in the means, which was what
    // the first save lacked.
    ASSERT_TRUE(PickResource(*form, 30));
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kMnoPol)), u"7"_s);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazProstr)), u"Deka"_s);
    ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
    // The saved item reads 7|1. The 1 is Znam, which the test never enters, so the form sets it
    // itself.
    EXPECT_EQ(Rows(u"SELECT CAST(EvidDoklPol.Mno AS INTEGER), EvidDoklPol.Znam FROM EvidDoklPol JOIN EvidDokl ON "
                   "EvidDokl.nEvidDokl = EvidDoklPol.nEvidDokl WHERE EvidDokl.IdeEvidDokl = 'N-9'"_s),
              QStringList{u"7|1"_s});

    // A complete order keeps its quantity when a resource comes back.
    auto* complete = OpenOrder(101);
    ASSERT_NE(complete, nullptr);
    // The result is left unchecked because the point is the quantity: it must stay at the stored 3
    // and not become 7, whether or not the form takes the row.
    PickResource(*complete, 30);
    EXPECT_EQ(ZyrGetWindowText(complete->GetControl(kMnoPol)), u"3"_s);
    // On the managers' node the complete order cannot be deleted; the next test finds the same
    // order deletable on a branch.
    EXPECT_FALSE(complete->CanDelete());
}

TEST_P(EvidZukaNprikFormTest, ABranchOnlyViewsAndDeletesOrdersAndMakesItsReceiptFromACompleteOne)
{
    SetDesignation(4);
    auto* open = OpenOrder(100);
    ASSERT_NE(open, nullptr) << Boxes().toStdString();
    EXPECT_FALSE(open->CanAddNew());
    EXPECT_FALSE(open->IsEditable());
    EXPECT_TRUE(open->CanDelete());
    // The open order hides the command that makes a receipt, while its Word output stays
    // available.
    EXPECT_TRUE(open->GetControl(kVytvoritNaskl)->isHidden());
    EXPECT_FALSE(open->GetControl(kWordPrijem)->isHidden());

    auto* form = OpenOrder(101);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->CanAddNew());
    EXPECT_TRUE(form->CanDelete());
    EXPECT_FALSE(form->GetItemList()->CanAddNew());
    EXPECT_FALSE(form->GetItemList()->CanDelete());
    // A fatal check, since the steps below read this button's caption and send its command.
    ASSERT_FALSE(form->GetControl(kVytvoritNaskl)->isHidden());
    // The caption ends with a space, and the comparison includes it.
    EXPECT_EQ(qobject_cast<QAbstractButton*>(form->GetControl(kVytvoritNaskl))->text(), u"Vytvořit naskladnění "_s);
    GrabTab(*form, 2, u"1691-items"_s);
    // The helper rejects the identifier dialog, so no receipt form opens. Both helpers clear the
    // recorded boxes first, so the cancel message does not count against the Word check that
    // follows.
    ExpectChainCancelled(*form, kVytvoritNaskl);
    ExpectWordWritten(*form, kWordPrijem, u"NASKLADŇOVACÍ PŘÍKAZ"_s);
}

// Without an instantiation the parameterised tests above would have no database to run on.
ZYR_INSTANTIATE_DATABASE_TESTS(EvidZukaNprikFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
