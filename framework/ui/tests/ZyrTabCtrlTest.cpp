/*
 * Checks that a tab control placed in a record view shows the controls of its current tab and
 * hides those of the others. The form lays out plain edits, hands the tab control to the view in
 * place of one layout control, and ties control ids to tab items. The test then runs the data
 * exchange, which must come before the tabs are examined, and switches tabs by index. Visibility
 * is read back through the form by control id.
 */
#include "framework/ui/controls/ZyrTabCtrl.h"

#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/forms/ZyrRecordView.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

constexpr int kTabs = 300;
constexpr int kFirstA = 301;
constexpr int kFirstB = 302;
constexpr int kSecond = 303;
constexpr int kThird = 304;
constexpr int kAlways = 305;

QWidget* MakeEdit(const CZyrControlDecl&)
{
    return new QLineEdit;
}
QWidget* MakePlaceholder(const CZyrControlDecl&)
{
    return new QWidget;
}

// A form whose tab control shows two controls on its first tab, one on each of the others, and
// one control that belongs to no tab.
class CTabbedForm : public CZyrRecordView
{
public:
    CTabbedForm()
    {
        // A function-local static is initialised once per process, so constructing a second form
        // does not register the same three text ids again. The comma expression exists only to
        // give that initialisation a value.
        [[maybe_unused]] static const bool captions = (ZyrAddStrings({{9301, QStringLiteral("Obecné")},
                                                                      {9302, QStringLiteral("Adresa")},
                                                                      {9303, QStringLiteral("Spojení")}}),
                                                       true);
        SetLayout({{.id = kAlways, .field = MakeEdit, .label = QStringLiteral("Kód:")},
                   {.id = kTabs, .field = MakePlaceholder},
                   {.id = kFirstA, .field = MakeEdit, .label = QStringLiteral("Název:")},
                   {.id = kFirstB, .field = MakeEdit, .label = QStringLiteral("Zkratka:")},
                   {.id = kSecond, .field = MakeEdit, .label = QStringLiteral("Ulice:")},
                   {.id = kThird, .field = MakeEdit, .label = QStringLiteral("Telefon:")}});
        // The layout must already hold kTabs here: its placeholder marks the spot, and after the
        // exchange GetControl(kTabs) is m_tabs itself.
        m_tabs.SetView(this, kTabs);
        CZyrTabCtrlItem* first = m_tabs.AddItem(new CZyrTabCtrlItem(9301));
        first->AddControl(kFirstA);
        first->AddControl(kFirstB);
        m_tabs.AddItem(new CZyrTabCtrlItem(9302))->AddControl(kSecond);
        m_tabs.AddItem(new CZyrTabCtrlItem(9303))->AddControl(kThird);
    }
    void UpdateControlStates() override { ++m_nStateUpdates; }

    CZyrTabCtrl m_tabs;
    int m_nStateUpdates = 0;
};

bool Shown(const CZyrRecordView& form, int nId)
{
    // isHidden() reads the control's own hidden flag, so a hidden parent does not count.
    return !form.GetControl(nId)->isHidden();
}

TEST(TabCtrlTest, SwitchingTabsHidesTheOldTabsControlsAndShowsTheNewOnes)
{
    CTabbedForm form;
    form.show();
    EXPECT_EQ(form.GetTabCtrl(), &form.m_tabs);
    form.UpdateFormData(false);
    ASSERT_EQ(form.GetControl(kTabs), &form.m_tabs);
    EXPECT_TRUE(form.m_tabs.isVisible());
    ASSERT_EQ(form.m_tabs.count(), 3);
    EXPECT_EQ(form.m_tabs.tabText(1), QStringLiteral("Adresa"));
    EXPECT_TRUE(Shown(form, kFirstA));
    EXPECT_TRUE(Shown(form, kFirstB));
    EXPECT_FALSE(Shown(form, kSecond));
    EXPECT_FALSE(Shown(form, kThird));
    EXPECT_TRUE(Shown(form, kAlways));

    // A second exchange inserts no tabs again.
    form.UpdateFormData(false);
    EXPECT_EQ(form.m_tabs.count(), 3);
    const int updates = form.m_nStateUpdates;

    form.m_tabs.setCurrentIndex(2);
    EXPECT_EQ(form.m_tabs.GetCurrent(), 2);
    EXPECT_FALSE(Shown(form, kFirstA));
    EXPECT_FALSE(Shown(form, kFirstB));
    EXPECT_FALSE(Shown(form, kSecond));
    EXPECT_TRUE(Shown(form, kThird));
    EXPECT_TRUE(Shown(form, kAlways));
    // One switch gives exactly one state update, though it hides two controls and shows a third.
    EXPECT_EQ(form.m_nStateUpdates, updates + 1);
    // The label goes with its control.
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        if (label->buddy()) {
            EXPECT_EQ(label->isHidden(), label->buddy()->isHidden()) << label->text().toStdString();
        }
    }

    // Index 7 is outside the three tabs, so the current tab stays at 2.
    form.m_tabs.SetCurFocus(7);
    EXPECT_EQ(form.m_tabs.GetCurrent(), 2);
    form.grab().save(QStringLiteral("/tmp/iss10/tabs.png"));
}

} // namespace ZYR_UNITY_ID
} // namespace
