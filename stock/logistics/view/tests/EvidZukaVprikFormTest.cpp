/*
 * Checks the dispatch order form on the two kinds of node that treat it differently. On the
 * manager's node an order is entered, refused until its request, means and resource are given, and
 * then saved with the quantity taken from the resource. On a branch the same orders can only be
 * viewed, deleted and, when complete, turned into a dispatch. The fixture links the orders to
 * request P-1 by its identifier, and the tests follow that link back to the request's key.
 */
#include "stock/logistics/view/EvidZukaVprikForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/lists/ZyrListView.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "stock/logistics/view/EvidZukaBodyList.h"
#include "stock/logistics/view/LogisticsControlIds.h"
#include "stock/logistics/view/tests/EvidZukaFormTest.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabWidget>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The means "Deka" in "ks" with the resource R-4 of no OSS, 4 of it on dispatch orders and 7 contracted; the request
// P-1; the own node's order V-1 is open with an item of R-4 for 2, order V-2 is complete with an item of R-4 for 3.
class EvidZukaVprikFormTest : public EvidZukaFormTestBase<CRsEvidZukaVprik>
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // Insert works on the database, so nothing more is done once the base setup has skipped or
        // failed.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The resource has 4 on dispatch orders and 7 contracted, two different numbers, so a test
        // can tell which one the form takes. The orders hold 'P-1' as text in IdeEvidDokl2, not
        // the key 99. Their items carry the sign 0.
        Insert({u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %1, 'ks', 'N')"_s,
                u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ, JeZruseno) VALUES "
                "(25, 'G-P-25', %1, 'Deka', 5, 'N')"_s,
                u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr, MnoStavPoz, "
                "MnoDodSml) VALUES (30, 'G-A-30', %1, 1, 'R-4', 25, 4, 7)"_s,
                u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, IdeEvidDokl2, "
                "JeStavAkt) VALUES (99, 'G-ED-99', %1, 4, 'P-1', NULL, 'N'), (100, 'G-ED-100', %1, 7, 'V-1', 'P-1', "
                "'N'), (101, 'G-ED-101', %1, 7, 'V-2', 'P-1', 'A')"_s,
                u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
                "VALUES (200, 'G-EP-200', %1, 100, 30, 0, 2), (201, 'G-EP-201', %1, 101, 30, 0, 3)"_s});
    }
    CEvidZukaVprikForm* OpenOrder(long key) { return OpenDocument<CEvidZukaVprikForm>(kTplEvidZukaVprikForm, key); }
    // The recordset type must suit the picker: CRsProstr goes with the means picker,
    // CRsAnZdrojeProstr with the resource picker.
    template <typename Rs> bool Pick(CEvidZukaVprikForm& form, int picker, long key)
    {
        return PickZukaRow<Rs>(ZyrDb(), form, picker, key);
    }
};

// The refusals follow one another on one form, and each is met before the next is expected:
// request, means, resource.
TEST_P(EvidZukaVprikFormTest, OnTheManagersNodeAnOrderNeedsItsRequestAndTakesTheResourcesQuantityOnDispatchOrders)
{
    SetDesignation(5);
    auto* form = Open<CEvidZukaVprikFormAdd>(kTplEvidZukaVprikFormAdd);
    ASSERT_NE(form, nullptr) << Boxes().toStdString();
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    ::Type(*form, kIdeEvidDokl, u"V-9"_s);
    ExpectRefused(*form, u"Pole \"Ident. požad. OSS\" není vyplněné !"_s);

    ::Type(*form, kIdePozOss, u"P-1"_s);
    // A quantity alone asks for the means first, a means for its resource: an order never makes one.
    ::Type(*form, kMnoPol, u"1"_s);
    ExpectRefused(*form, u"Pole \"Název prostředku\" není vyplněné !"_s);
    // Choosing the means alone is not enough here. On a request the same input would save a new
    // resource, while an order insists on an existing one.
    ASSERT_TRUE(Pick<CRsProstr>(*form, kPickProstr, 25));
    ExpectRefused(*form, u"Pole \"Ident.zdr.\" není vyplněné !"_s);

    ASSERT_TRUE(Pick<CRsAnZdrojeProstr>(*form, kPickIdeProstr, 30));
    // The quantity 1 typed earlier is overwritten by the resource's 4 on dispatch orders, not by
    // the 7 contracted.
    EXPECT_EQ(Text(*form, kMnoPol), u"4"_s);
    EXPECT_EQ(Text(*form, kIdeAnZdroje), u"R-4"_s);
    ASSERT_TRUE(form->SaveRecord()) << Boxes().toStdString();
    // The cast makes the quantity read as "4" whatever decimals the column type would print. The
    // row also shows the request identifier and the sign 0, which nobody typed.
    EXPECT_EQ(Rows(u"SELECT EvidDokl.IdeEvidDokl2, CAST(EvidDoklPol.Mno AS INTEGER), EvidDoklPol.Znam FROM "
                   "EvidDoklPol JOIN EvidDokl ON EvidDokl.nEvidDokl = EvidDoklPol.nEvidDokl WHERE "
                   "EvidDokl.IdeEvidDokl = 'V-9'"_s),
              QStringList{u"P-1|4|0"_s});

    // A complete order keeps its quantity when a resource comes back, and is not deleted off a branch.
    auto* complete = OpenOrder(101);
    ASSERT_NE(complete, nullptr);
    // The result of the pick is left unchecked on purpose, as only its effect matters: the
    // quantity stays 3 and does not turn into the resource's 4.
    Pick<CRsAnZdrojeProstr>(*complete, kPickIdeProstr, 30);
    EXPECT_EQ(Text(*complete, kMnoPol), u"3"_s);
    EXPECT_FALSE(complete->CanDelete());
}

// Order 100 is open and order 101 complete. A branch may delete both, but only the complete one
// offers the button that makes a dispatch.
TEST_P(EvidZukaVprikFormTest, ABranchOnlyViewsAndDeletesOrdersAndMakesItsDispatchFromACompleteOne)
{
    SetDesignation(4);
    auto* open = OpenOrder(100);
    ASSERT_NE(open, nullptr) << Boxes().toStdString();
    EXPECT_FALSE(open->CanAddNew());
    EXPECT_FALSE(open->IsEditable());
    EXPECT_TRUE(open->CanDelete());
    EXPECT_TRUE(open->GetControl(kVytvoritVyskl)->isHidden());
    // Writing the order to Word is offered even while it is open.
    EXPECT_FALSE(open->GetControl(kWordVydej)->isHidden());
    EXPECT_EQ(Text(*open, kIdePozOss), u"P-1"_s);
    GrabWindow(*open->window(), u"1695"_s);

    auto* form = OpenOrder(101);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->CanAddNew());
    EXPECT_TRUE(form->CanDelete());
    EXPECT_FALSE(form->GetItemList()->CanAddNew());
    // A fatal check, because the steps below read this button's caption and send its command.
    ASSERT_FALSE(form->GetControl(kVytvoritVyskl)->isHidden());
    // The trailing space belongs to the caption, so the exact comparison includes it.
    EXPECT_EQ(qobject_cast<QAbstractButton*>(form->GetControl(kVytvoritVyskl))->text(), u"Vytvořit vyskladnění "_s);
    GrabTab(*form, 2, u"1695-items"_s);
    ExpectChainCancelled(*form, kVytvoritVyskl);
    ExpectWordWritten(*form, kWordVydej, u"VYSKLADŇOVACÍ PŘÍKAZ"_s);
    // Created only after the cancelled chain and the Word output, so the single opening counted
    // below is the request's.
    COpenRecorder recorder;
    // The request behind the order opens from it.
    ZyrSendCommand(form, kPozadavekVice);
    ASSERT_EQ(recorder.m_opened.size(), 1U);
    EXPECT_EQ(recorder.m_opened[0].templateId, kTplEvidZukaPozForm);
    // The order knows its request just as P-1; the form finds the row with that identifier and
    // opens it by its key, 99.
    EXPECT_EQ(recorder.m_opened[0].Filter(), u"nEvidDokl = 99"_s);
}

ZYR_INSTANTIATE_DATABASE_TESTS(EvidZukaVprikFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
