/*
 * Clicks the stock-state box of a receipt that is being edited and checks what this leaves on the
 * form and in the database. The fixture seeds one receipt with one item against one resource; the
 * test opens that receipt in a small form, types a new identifier and clicks. The form is both the
 * record view and the stock-state view, and it records the flags it is handed.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/view/StockBt.h"

#include <QApplication>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A receipt's header with its "Na stavu" box, as the stock forms lay it out.
class CReceiptHeaderForm : public CZyrRecordView, public CQelStockStateView
{
public:
    static constexpr int kIde = 9711;
    static constexpr int kNaStavu = 9712;

    CReceiptHeaderForm() : CZyrRecordView(0, kIde)
    {
        SetLayout({
            {.id = kIde, .field = ZyrEditField, .column = "IdeEvidDokl", .label = "Identifikátor:"},
            {.id = kNaStavu,
             .field = [](const CZyrControlDecl&) -> QWidget* { return new CJeStavAktBt; },
             .label = "Na stavu"},
        });
    }
    // Keeps the flags instead of acting on them, so the test can tell a single call from a
    // repeated one.
    void SetStockStateFlag(bool bUnchecked) override { m_flags.push_back(bUnchecked); }
    // Null when the control is absent or of another class, hence the assertion in the test before
    // the pointer is used.
    CJeStavAktBt* Button() const { return dynamic_cast<CJeStavAktBt*>(GetControl(kNaStavu)); }

    std::vector<bool> m_flags;
};

class StockStateButtonTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // A skip or a fatal failure in the base set-up still returns here, so without this check
        // the inserts would run regardless.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        // Rows go in after those they refer to: item 43 names receipt 42 and resource 40, and the
        // resource names row 20.
        Db().ExecuteSQL(
            u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (20, 'G-P-20', %1, 'Deka')"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr, MnoStav, "
                        "MnoDokl, MnoUct) VALUES (40, 'G-A-40', %1, 1, 'Z-40', 20, 5, 5, 5)"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, JeStavAkt) "
                        "VALUES (42, 'G-D-42', %1, 0, 'P-1', 'N')"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) "
                        "VALUES (43, 'G-I-43', %1, 42, 40, 1, 2)"_s.arg(node));
    }
};

// A click on the box of an edited receipt saves what was typed, posts the receipt, says so and
// shows the box checked from the requeried record.
TEST_P(StockStateButtonTest, ClickingTheBoxOfAnEditedReceiptSavesAndPostsIt)
{
    auto* form = new CReceiptHeaderForm;
    ASSERT_TRUE(Open(form, 0, std::make_unique<CRsEvidDoklPri>(&ZyrDb()), u"EvidDokl.nEvidDokl = 42"_s));
    CJeStavAktBt* button = form->Button();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isChecked());

    ZyrSendCommand(form, kCmdBeginEdit);
    ::Type(*form, CReceiptHeaderForm::kIde, u"P-1-A"_s);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kEdit);
    button->click();
    // Lets events queued by the click run before the results are read.
    QApplication::processEvents();

    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Doklad byl zpracován na stav !"_s});
    EXPECT_EQ(form->m_flags, std::vector<bool>{true});
    EXPECT_EQ(Rows(u"SELECT IdeEvidDokl, JeStavAkt FROM EvidDokl WHERE nEvidDokl = 42"_s), QStringList{u"P-1-A|A"_s});
    // The resource starts with MnoUct 5 and the item carries Mno 2 with Znam 1, so posting gives 5
    // + 2 = 7.
    EXPECT_EQ(Rows(u"SELECT MnoUct FROM AnZdroje WHERE nAnZdroje = 40"_s).value(0).toDouble(), 7.0);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_TRUE(button->isChecked());
}

ZYR_INSTANTIATE_DATABASE_TESTS(StockStateButtonTest);

} // namespace ZYR_UNITY_ID
} // namespace
