/*
 * Checks how a search page turns its criteria into one condition text. The tests build bare pages,
 * register combos and edits with AddCriterion, call OnWizardFinish and read the result through
 * GetQueryText. The text stays empty until the first finish, and a later finish replaces it.
 */
#include "query/view/WizQPage.h"

#include "framework/ui/ZyrComboBox.h"
#include "framework/ui/ZyrEdit.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A combo that stands for "column = 'text'" once an item is chosen.
std::unique_ptr<CZyrComboBox> ExactCombo(const QString& column, const QString& chosen, QWidget* page)
{
    auto combo = std::make_unique<CZyrComboBox>(column, true, page);
    combo->SetExactMatch(true);
    // With nothing chosen the combo stays without items, which is the unfilled criterion that the
    // page has to leave out.
    if (!chosen.isEmpty()) {
        combo->addItem(chosen);
        combo->setCurrentIndex(0);
    }
    return combo;
}

TEST(WizQPageTest, FinishingKeepsTheConditionsOfTheFilledCriteriaJoinedWithAnd)
{
    const struct
    {
        QString region;
        QString kind;
        QString typed;
        QString expectedStart; // the combos' part; the typed name's condition follows when typed
    } cases[] = {
        {u"Brno"_s, u"Sklad"_s, u"Nov"_s, u"Kraj = 'Brno' AND Druh = 'Sklad'"_s},
        {QString(), u"Sklad"_s, u"Nov"_s, u"Druh = 'Sklad'"_s},
        {u"O'Neill"_s, QString(), QString(), u"Kraj = 'O''Neill'"_s},
        {QString(), QString(), QString(), QString()},
    };
    for (const auto& c : cases) {
        // Declared before its criteria, so they are destroyed first and leave their parent; in the
        // other order the page would delete children that are owned here.
        CWizQDzSklady page;
        const auto region = ExactCombo(u"Kraj"_s, c.region, &page);
        const auto kind = ExactCombo(u"Druh"_s, c.kind, &page);
        CZyrEdit name(u"NazSkladu"_s, &page);
        name.setText(c.typed);
        page.AddCriterion(region.get());
        page.AddCriterion(kind.get());
        page.AddCriterion(&name);
        EXPECT_TRUE(page.GetQueryText().isEmpty());
        ASSERT_TRUE(page.OnWizardFinish());
        QString expected = c.expectedStart;
        if (!c.typed.isEmpty()) {
            // The edit's own condition is the expected text, so this test checks the joining and
            // not the pattern the edit builds.
            const QString typed = name.GetQueryCondition();
            ASSERT_FALSE(typed.isEmpty());
            expected += (expected.isEmpty() ? QString() : u" AND "_s) + typed;
        }
        EXPECT_EQ(page.GetQueryText().toStdString(), expected.toStdString());
    }
}

TEST(WizQPageTest, TheConditionIsTheOneOfTheLastFinish)
{
    CWizQInfraTrate page;
    const auto line = ExactCombo(u"IdeTrate"_s, u"010"_s, &page);
    page.AddCriterion(line.get());
    ASSERT_TRUE(page.OnWizardFinish());
    EXPECT_EQ(page.GetQueryText(), u"IdeTrate = '010'"_s);
    // Index -1 deselects the item, so a text left from the first finish would show up below.
    line->setCurrentIndex(-1);
    ASSERT_TRUE(page.OnWizardFinish());
    EXPECT_TRUE(page.GetQueryText().isEmpty());
}

} // namespace
