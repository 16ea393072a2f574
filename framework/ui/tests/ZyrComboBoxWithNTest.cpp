/*
 * Drives a combo that shows a name but stores its key, on a form whose only control is the
 * organisation of a person. Each list item carries its key as item data: the empty item carries
 * the pseudo-null number, and a key that the filter leaves out is added at the end with its sign
 * reversed, which marks it as inactive. The tests choose items as a user would, change the filter
 * between reloads, and follow the key into the record and the database.
 */
#include "framework/ui/controls/ZyrComboBoxWithN.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QApplication>

namespace {
namespace ZYR_UNITY_ID {

constexpr int kOrg = 7501;

// The organisations that the list offers are those its filter lets through.
class COrgKeyCombo : public CZyrComboBoxWithN
{
public:
    COrgKeyCombo(const QString& column) : CZyrComboBoxWithN(column, "NazOrg") {}
    QString GetListFilter() const override { return m_strListFilter; }
    // GetListFilter returns the current text, so a test sets this member and calls
    // UpdateValue(false) to rebuild the list. The initial filter leaves out key 1, the
    // organisation of person 2.
    QString m_strListFilter = "nOrg <> 1";
};

class CKeyForm : public CZyrRecordView
{
public:
    CKeyForm()
    {
        SetLayout({{.id = kOrg, .field = ZyrFieldOf<COrgKeyCombo>, .column = "nOrg", .label = "Organizace:"}});
        // The combo takes ownership of two separate sets, so one object could not serve both
        // calls. SetAllowEmpty adds the empty item at the head of the list.
        Org()->SetListRecordset(std::make_unique<CRsFixOrg>());
        Org()->SetOwnListRecordset(std::make_unique<CRsFixOrg>());
        Org()->SetAllowEmpty(true);
    }
    bool PrepareRecordset(CZyrRecordset* pSet) override
    {
        // The bound column nOrg is the person's own, so no organisation set has to be marked as
        // used.
        static_cast<CRsFixOsoby*>(pSet)->Initialize();
        return true;
    }
    COrgKeyCombo* Org() const { return dynamic_cast<COrgKeyCombo*>(GetControl(kOrg)); }
    CRsFixOsoby* Person() const { return static_cast<CRsFixOsoby*>(GetRecordset()); }
};

class ZyrComboBoxWithNTest : public UiDatabaseTest
{
protected:
    // Writes each item as text=key, so one comparison covers order, names, keys and the sign of an
    // inactive key.
    static QStringList Items(const QComboBox* combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i) + u'=' + QString::number(combo->itemData(i).toLongLong());
        return items;
    }
    static void Choose(QComboBox* combo, const QString& text)
    {
        combo->setCurrentIndex(combo->findText(text));
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex(), so the
        // signal is sent by hand. A text that is not in the list gives index -1 and leaves nothing
        // selected.
        emit combo->activated(combo->currentIndex());
    }
};

TEST_P(ZyrComboBoxWithNTest, AKeyOutsideTheListIsShownInactiveAndCannotBeChosenAgain)
{
    CreateFixture(2);
    Exec("INSERT INTO Org VALUES (3, 'Krajská hygienická stanice')");
    CZyrParamCreate request;
    request.m_strFilter = "Osoby.nOsoby=2";
    auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kFormFrame);
    CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request));
    auto* form = new CKeyForm;
    frame->show();
    ASSERT_TRUE(document->OpenFormView(form, frame, std::make_unique<CRsFixOsoby>(&ZyrDb())));
    COrgKeyCombo* org = form->Org();

    EXPECT_EQ(org->currentText(), "Krajský úřad");
    // Keys 2 and 3 pass the filter. The record's key 1 does not, so its name comes last, out of
    // the alphabetical order, with -1 as data.
    EXPECT_EQ(Items(org), QStringList({"=" + QString::number(kPseudoNullLong), "Hasičský záchranný sbor=2",
                                       "Krajská hygienická stanice=3", "Krajský úřad=-1"}));
    // The condition uses the real key 1, not the reversed one that the item carries.
    EXPECT_EQ(org->GetQueryCondition(), "nOrg = 1");

    Choose(org, "Hasičský záchranný sbor");
    EXPECT_EQ(form->Person()->m_nOrg, 2);
    // The inactive item is still in the list and can be picked, but the pick is refused: the
    // record keeps key 2 and the combo goes back to its name.
    Choose(org, "Krajský úřad");
    ASSERT_EQ(Messages().m_boxes.size(), 1u);
    EXPECT_EQ(Messages().m_boxes[0].text, "Hodnota \"Krajský úřad\" nesmí být vybrána !");
    EXPECT_EQ(form->Person()->m_nOrg, 2);
    EXPECT_EQ(org->currentText(), "Hasičský záchranný sbor");

    // Another filter keeps the chosen key, inactive while the list leaves it out.
    org->m_strListFilter = "nOrg <> 2";
    ASSERT_TRUE(org->UpdateValue(false));
    EXPECT_EQ(org->currentText(), "Hasičský záchranný sbor");
    EXPECT_EQ(org->itemData(org->currentIndex()).toLongLong(), -2);
    // This filter lets through 2 and 3, so the item's data turns from -2 back to 2.
    org->m_strListFilter = "nOrg >= 2";
    ASSERT_TRUE(org->UpdateValue(false));
    EXPECT_EQ(org->itemData(org->currentIndex()).toLongLong(), 2) << "the key is offered again";

    Choose(org, "");
    // The record holds the pseudo-null number in memory, while the save has to write a real NULL,
    // which the count in the database confirms.
    EXPECT_EQ(form->Person()->m_nOrg, kPseudoNullLong);
    EXPECT_TRUE(form->Person()->IsFieldNull(&form->Person()->m_nOrg));
    EXPECT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Osoby WHERE nOsoby = 2 AND nOrg IS NULL"), QStringList({"1"}));
}

// A name longer than its column's natural width is read whole once chosen: the combo asks for the room of its longest
// item.
TEST_P(ZyrComboBoxWithNTest, TheChosenLongestItemShowsWhole)
{
    CreateFixture(2);
    const QString longest = "Krajské ředitelství Hasičského záchranného sboru Středočeského kraje";
    // Key 3 passes the filter, so the long name is in the list while the record still shows
    // another one. The room for it has to be there before it is chosen.
    Exec("INSERT INTO Org VALUES (3, '" + longest + "')");
    CZyrParamCreate request;
    request.m_strFilter = "Osoby.nOsoby=2";
    auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kFormFrame);
    CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request));
    auto* form = new CKeyForm;
    ASSERT_TRUE(document->OpenFormView(form, frame, std::make_unique<CRsFixOsoby>(&ZyrDb())));
    COrgKeyCombo* org = form->Org();
    Choose(org, longest);
    ASSERT_EQ(org->currentText(), longest);
    EXPECT_TRUE(ShowsCurrentTextWhole(org));
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrComboBoxWithNTest);

} // namespace ZYR_UNITY_ID
} // namespace
