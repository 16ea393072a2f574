#include "framework/ui/controls/ZyrControls.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

// A form whose first row holds two labelled edits side by side, as joined rows are laid out.
struct SharedRowForm
{
    SharedRowForm()
    {
        auto* line = new QHBoxLayout;
        line->addWidget(first);
        line->addWidget(secondLabel);
        line->addWidget(second);
        secondLabel->setBuddy(second);
        firstLabel->setBuddy(first);
        form->addRow(firstLabel, line);
        form->addRow(new QLabel(QStringLiteral("Další")), new QLineEdit);
        content.show();
    }

    QWidget content;
    QFormLayout* form = new QFormLayout(&content);
    QLabel* firstLabel = new QLabel(QStringLiteral("Okres"));
    QLineEdit* first = new QLineEdit;
    QLabel* secondLabel = new QLabel(QStringLiteral("Kraj"));
    QLineEdit* second = new QLineEdit;
};

TEST(ZyrControlsTest, AControlOfASharedRowHidesWithItsLabelAndTheRowGoesWithTheLastOne)
{
    SharedRowForm f;

    ZyrShowControl(f.second, false);
    EXPECT_TRUE(f.second->isHidden());
    EXPECT_TRUE(f.secondLabel->isHidden());
    EXPECT_TRUE(f.form->isRowVisible(0));
    EXPECT_FALSE(f.first->isHidden());

    ZyrShowControl(f.first, false);
    EXPECT_FALSE(f.form->isRowVisible(0));
    EXPECT_TRUE(f.firstLabel->isHidden());
    EXPECT_TRUE(f.form->isRowVisible(1));

    // Showing one control again brings back its row, but not the control still hidden there.
    ZyrShowControl(f.first, true);
    EXPECT_TRUE(f.form->isRowVisible(0));
    EXPECT_FALSE(f.first->isHidden());
    EXPECT_FALSE(f.firstLabel->isHidden());
    EXPECT_TRUE(f.second->isHidden());
    EXPECT_TRUE(f.secondLabel->isHidden());

    ZyrShowControl(f.second, true);
    EXPECT_FALSE(f.second->isHidden());
    EXPECT_FALSE(f.secondLabel->isHidden());
}

} // namespace ZYR_UNITY_ID
} // namespace
