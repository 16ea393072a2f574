#include "framework/ui/ZyrButton.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrEdit.h"
#include "framework/ui/ZyrRecordView.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// A form with two tab pages and a control outside them.
class CTabbedForm : public CZyrRecordView
{
public:
    CTabbedForm()
    {
        SetLayout(
            {
                {.id = 100, .field = ZyrEditField, .column = "NazProstr", .label = "Název prostředku:"},
                {.id = 101, .field = ZyrEditField, .column = "UzivKod", .label = "Uživ.kód:", .tab = 0},
                {.id = 102, .field = ZyrCheckField, .column = "JeZruseno", .label = "Zrušeno", .tab = 0},
                {.id = 103, .field = ZyrEditField, .column = "Pozn", .label = "Poznámka:", .group = 200, .tab = 1},
            },
            {{.id = 200, .caption = "Parametry"}},
            {{.captionId = 3023, .caption = "Identifikace"}, {.captionId = 3040, .caption = "Parametry"}});
    }
};

QString LabelOf(const QWidget* form, const QWidget* control)
{
    for (const QLabel* label : form->findChildren<QLabel*>()) {
        if (label->buddy() == control)
            return label->text();
    }
    return QString();
}

TEST(ZyrFormBuilder, TheControlTableGivesIdsLabelsGroupsAndTabs)
{
    CUiTestApp app;
    CFixtureForm form;
    QWidget* surname = form.GetControl(CFixtureForm::kPrijmeni);
    ASSERT_NE(dynamic_cast<CZyrEdit*>(surname), nullptr);
    EXPECT_EQ(surname->objectName(), "7001");
    EXPECT_EQ(LabelOf(&form, surname), "Příjmení:");
    auto* active = dynamic_cast<CZyrButton*>(form.GetControl(CFixtureForm::kJeAktivni));
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->text(), "Je aktivní?");
    const auto* person = dynamic_cast<QGroupBox*>(ZyrFindControl(&form, CFixtureForm::kGroupOsoba));
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->title(), "Údaje o osobě");
    EXPECT_TRUE(person->isAncestorOf(surname));
    EXPECT_FALSE(person->isAncestorOf(form.OrgCombo()));
    EXPECT_EQ(form.GetTabs(), nullptr);

    CTabbedForm tabbed;
    QTabWidget* tabs = tabbed.GetTabs();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Identifikace");
    EXPECT_FALSE(tabs->isAncestorOf(tabbed.GetControl(100)));
    EXPECT_TRUE(tabs->widget(0)->isAncestorOf(tabbed.GetControl(101)));
    EXPECT_TRUE(tabs->widget(0)->isAncestorOf(tabbed.GetControl(102)));
    EXPECT_TRUE(tabs->widget(1)->isAncestorOf(ZyrFindControl(&tabbed, 200)));
    EXPECT_TRUE(ZyrFindControl(&tabbed, 200)->isAncestorOf(tabbed.GetControl(103)));
}

TEST(ZyrFormBuilder, AFormSmallerThanItsLayoutScrolls)
{
    CUiTestApp app;
    CFixtureForm form;
    form.resize(form.GetContent()->minimumSize() * 2);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.verticalScrollBar()->maximum(), 0);
    form.resize(form.GetContent()->minimumWidth() / 2, form.GetContent()->minimumHeight() / 2);
    QApplication::processEvents();
    EXPECT_GT(form.verticalScrollBar()->maximum(), 0);
    EXPECT_GT(form.horizontalScrollBar()->maximum(), 0);
}

} // namespace
