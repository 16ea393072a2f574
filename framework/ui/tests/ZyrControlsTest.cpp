#include "framework/ui/controls/ZyrControls.h"

#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrEditTxt.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <functional>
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

// A single-line and a multi-line edit that take no typing show the window's ground, and white again once editable.
TEST(ZyrControlsTest, AnEditThatTakesNoTypingIsDrawnSo)
{
    CZyrEdit line;
    CZyrEditTxt lines;
    const struct
    {
        QWidget* edit;
        std::function<void(bool)> setReadOnly;
    } cases[] = {
        {&line, [&](bool on) { line.setReadOnly(on); }},
        {&lines, [&](bool on) { lines.setReadOnly(on); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit->metaObject()->className());
        const QPalette own = QApplication::palette(c.edit);
        ASSERT_NE(own.color(QPalette::Base), own.color(QPalette::Window));
        EXPECT_EQ(c.edit->palette().color(QPalette::Base), own.color(QPalette::Base));
        c.setReadOnly(true);
        EXPECT_EQ(c.edit->palette().color(QPalette::Base), own.color(QPalette::Window));
        c.setReadOnly(false);
        EXPECT_EQ(c.edit->palette().color(QPalette::Base), own.color(QPalette::Base));
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
