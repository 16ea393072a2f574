/*
 * Checks the font dialog through its child controls, found by id, and through m_font, the font it
 * builds from them. Selecting a face refills the dependent lists, so the tests change one control
 * and then read the others. The expectations rest on the DejaVu Sans and DejaVu Serif faces being
 * installed.
 */
#include "framework/ui/dialogs/ZyrFontDialog.h"

#include "framework/ui/controls/ZyrControls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

// The cast is unchecked, so nId must be the id of a combo box.
QComboBox* Combo(CZyrFontDialog& dialog, int nId)
{
    return static_cast<QComboBox*>(ZyrFindControl(&dialog, nId));
}

QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

TEST(FontDialogTest, AnOutlineFaceListsTheStandardSizesAndItsStyles)
{
    CZyrFontDialog dialog;
    QComboBox* font = Combo(dialog, CZyrFontDialog::kIdFont);
    const int serif = font->findText(QStringLiteral("DejaVu Serif"), Qt::MatchExactly);
    // findText gives -1 for a missing face, which stops the test before that index could clear the
    // selection.
    ASSERT_GE(serif, 0);
    EXPECT_EQ(Items(font).count(QStringLiteral("DejaVu Serif")), 1);
    font->setCurrentIndex(serif);
    const QStringList sizes = Items(Combo(dialog, CZyrFontDialog::kIdSize));
    ASSERT_EQ(sizes.size(), 19);
    EXPECT_EQ(sizes.first(), QStringLiteral("5"));
    EXPECT_EQ(sizes.last(), QStringLiteral("72"));
    EXPECT_TRUE(Items(Combo(dialog, CZyrFontDialog::kIdStyle)).contains(QStringLiteral("Tučné")));
    EXPECT_TRUE(Items(Combo(dialog, CZyrFontDialog::kIdScript)).contains(QStringLiteral("Latin")));
}

TEST(FontDialogTest, ChoosingAFaceKeepsSizeAndStyleAndATypedSizePreviews)
{
    CZyrFontDialog dialog;
    QFont start(QStringLiteral("DejaVu Sans"));
    start.setPointSize(14);
    start.setBold(true);
    start.setUnderline(true);
    // Bold 14 point differs from a plain default, so the checks after the change of face show that
    // both values were carried over.
    dialog.SetPreviewFont(&start);
    QComboBox* size = Combo(dialog, CZyrFontDialog::kIdSize);
    QComboBox* style = Combo(dialog, CZyrFontDialog::kIdStyle);
    EXPECT_EQ(size->currentText(), QStringLiteral("14"));
    EXPECT_EQ(style->currentText(), QStringLiteral("Tučné"));
    EXPECT_TRUE(dialog.m_font.underline());

    QComboBox* font = Combo(dialog, CZyrFontDialog::kIdFont);
    font->setCurrentIndex(font->findText(QStringLiteral("DejaVu Serif"), Qt::MatchExactly));
    EXPECT_EQ(size->currentText(), QStringLiteral("14"));
    EXPECT_EQ(style->currentText(), QStringLiteral("Tučné"));
    EXPECT_EQ(dialog.m_font.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(dialog.m_font.weight(), QFont::Bold);

    // 13 is not an item, and still shows in the preview.
    size->lineEdit()->setText(QStringLiteral("13"));
    // setText() emits textChanged but not textEdited, which Qt keeps for typing, so the signal is
    // sent by hand to act as the user.
    size->lineEdit()->textEdited(QStringLiteral("13"));
    EXPECT_EQ(dialog.m_font.pointSize(), 13);
    const auto* preview = static_cast<QLabel*>(ZyrFindControl(&dialog, CZyrFontDialog::kIdPreview));
    // The label is checked besides m_font, since the size must reach the preview as well as the
    // stored font.
    EXPECT_EQ(preview->font().pointSize(), 13);
    dialog.show();
    dialog.grab().save(QStringLiteral("/tmp/iss10/font-dialog.png"));
}

TEST(FontDialogTest, TheFontTypesHideScriptsAndEffects)
{
    CZyrFontDialog dialog(nullptr, CZyrFontDialog::kTrueType);
    // isVisible() is false for every child of a window not yet shown, so without this the two
    // hidden groups would prove nothing and the preview check would fail.
    dialog.show();
    EXPECT_FALSE(ZyrFindControl(&dialog, CZyrFontDialog::kIdScriptGroup)->isVisible());
    EXPECT_FALSE(ZyrFindControl(&dialog, CZyrFontDialog::kIdStyleGroup)->isVisible());
    EXPECT_FALSE(ZyrFindControl(&dialog, CZyrFontDialog::kIdUnderline)->isEnabled());
    EXPECT_TRUE(ZyrFindControl(&dialog, CZyrFontDialog::kIdPreviewGroup)->isVisible());
}

} // namespace ZYR_UNITY_ID
} // namespace
