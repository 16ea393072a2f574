/*
 * Drives the format bar with commands and typed values, then reads the outcome back from the
 * document of the rich-text field. The fixture gives the field the focus, which makes it the bar's
 * active edit; a test then selects text, sends a command to the bar and inspects character or
 * block formats. Check states come from the bar's own update handler, and refusals from the
 * messages collected by the test application. Sizes and indents are compared in twips, 20 to a
 * point.
 */
#include "framework/ui/richtext/ZyrFormatBar.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/richtext/ZyrColorMenu.h"
#include "framework/ui/richtext/ZyrFormatParaDlg.h"
#include "framework/ui/richtext/ZyrMeasureUnit.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

// A frame with the format bar over a rich-text field of two paragraphs.
class FormatBarTest : public ::testing::Test
{
protected:
    // The frame takes ownership of the bar and the field through addToolBar and setCentralWidget,
    // so the raw pointers are not deleted here. Focus needs a shown, active window, and the events
    // must run before the tests count on the field being the bar's active edit.
    FormatBarTest() : m_pBar(new CZyrFormatBar), m_pEdit(new CZyrRichEditCtrl)
    {
        m_frame.addToolBar(m_pBar);
        m_frame.setCentralWidget(m_pEdit);
        m_pEdit->setPlainText(QStringLiteral("Krizový plán kraje\nPovodně a sesuvy"));
        m_frame.resize(760, 300);
        m_frame.show();
        QApplication::setActiveWindow(&m_frame);
        m_pEdit->setFocus();
        QApplication::processEvents();
    }

    // Selects the characters from..to of the text.
    void Select(int from, int to)
    {
        // The anchor stays at the first position and the caret goes to the second. In the
        // fixture's text 0..7 is the first word, 8..12 the second, 18 the paragraph break, and the
        // second paragraph starts at 19.
        QTextCursor cursor(m_pEdit->document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        m_pEdit->setTextCursor(cursor);
    }
    QTextCharFormat FormatAt(int position) const
    {
        // Inside a paragraph charFormat() describes the character before the position, so 3 reads
        // the third letter and 10 the second letter of the second word.
        QTextCursor cursor(m_pEdit->document());
        cursor.setPosition(position);
        return cursor.charFormat();
    }
    int Check(int nId)
    {
        // Asks the bar as a user interface update would: 0 is off, 1 is on and 2 means the
        // selection is mixed.
        CZyrCmdUI cmdUI(nId);
        m_pBar->OnUpdateCommand(cmdUI);
        return cmdUI.GetCheck();
    }

    // Declared ahead of the frame, so it is constructed before the widgets and destroyed after
    // them.
    CUiTestApp m_app;
    QMainWindow m_frame;
    CZyrFormatBar* m_pBar;
    CZyrRichEditCtrl* m_pEdit;
};

TEST_F(FormatBarTest, AppliesBoldColourAndAlignmentToTheSelection)
{
    ASSERT_EQ(m_pBar->GetActiveEdit(), m_pEdit);
    Select(0, 7); // "Krizový"
    ZyrSendCommand(m_pBar, kCmdCharBold);
    EXPECT_EQ(FormatAt(3).fontWeight(), QFont::Bold);
    EXPECT_NE(FormatAt(10).fontWeight(), QFont::Bold);
    EXPECT_EQ(Check(kCmdCharBold), 1);

    // A selection only partly bold is made bold; a wholly bold one loses it.
    Select(0, 12);
    // Characters 0..7 are bold from the step above and 7..12 are not, hence the mixed state 2. The
    // first command therefore sets bold throughout, and the second one finds it uniform and
    // removes it.
    EXPECT_EQ(Check(kCmdCharBold), 2);
    ZyrSendCommand(m_pBar, kCmdCharBold);
    EXPECT_EQ(FormatAt(10).fontWeight(), QFont::Bold);
    ZyrSendCommand(m_pBar, kCmdCharBold);
    EXPECT_NE(FormatAt(3).fontWeight(), QFont::Bold);

    Select(8, 12);                              // "plán"
    ZyrSendCommand(m_pBar, kCmdColorFirst + 9); // "Červená"
    EXPECT_EQ(FormatAt(10).foreground().color(), QColor(255, 0, 0));
    // The first word must have no foreground property at all; comparing colours would not tell an
    // unset one from an explicit black.
    EXPECT_FALSE(FormatAt(3).hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(CZyrColorMenu::ColorOfItem(kCmdColorFirst + 7), QColor(128, 128, 128)); // "Šedá"
    EXPECT_EQ(m_pBar->GetColorMenu()->actions().size(), 17);
    EXPECT_EQ(m_pBar->GetColorMenu()->actions().last()->text(), QStringLiteral("Automatická"));

    // Alignment acts on every paragraph the selection touches.
    Select(10, 25);
    // 10..25 starts in the first paragraph and ends in the second, beyond the break at 18,
    // although neither is selected whole.
    ZyrSendCommand(m_pBar, kCmdParaCenter);
    const QTextBlock first = m_pEdit->document()->firstBlock();
    // The alignment value can carry vertical flags as well, so the mask keeps the horizontal part
    // for the comparison.
    EXPECT_EQ(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(first.next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(Check(kCmdParaCenter), 1);
    EXPECT_EQ(Check(kCmdParaLeft), 0);
    ZyrSendCommand(m_pBar, kCmdParaRight);
    EXPECT_EQ(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    ZyrSendCommand(m_pBar, kCmdParaBullet);
    EXPECT_TRUE(first.textList());
    EXPECT_EQ(Check(kCmdParaBullet), 1);
    ZyrSendCommand(m_pBar, kCmdParaBullet);
    EXPECT_FALSE(m_pEdit->document()->firstBlock().textList());

    Select(0, 7);
    ZyrSendCommand(m_pBar, kCmdCharUnderline);
    m_frame.grab().save(QStringLiteral("/tmp/iss10/format-bar.png"));
}

TEST_F(FormatBarTest, WithoutRichTextTheCommandsAreOff)
{
    m_pBar->SetActiveEdit(nullptr);
    for (int nId : {kCmdCharBold, kCmdParaCenter, kCmdColorFirst, kCmdFormatParagraph})
        EXPECT_FALSE(m_pBar->IsCommandEnabled(nId)) << nId;
    QTextCharFormat format;
    EXPECT_FALSE(m_pBar->GetSelectionFormat(format));
    // Must cope with having no field: it disables the font box instead of reading a format.
    m_pBar->ShowSelectionFormat();
    EXPECT_FALSE(m_pBar->GetFontCombo()->isEnabled());
}

TEST_F(FormatBarTest, TheSizeBoxAppliesTypedSizesAndRefusesBadOnes)
{
    CZyrSizeComboBox* size = m_pBar->GetSizeCombo();
    struct Case
    {
        const char* typed;
        int twips;       // applied, 0: nothing
        const char* box; // message shown, empty: none
    } const cases[] = {
        {"10.5", 210, ""},
        {"1638", 32760, ""},
        {"12", 240, ""},
        {"10,5", 0, "To není správné číslo !"},
        {"0", 0, "Číslo musí být mezi 1 and 1638."},
        {"2000", 0, "Číslo musí být mezi 1 and 1638."},
        {"  ", 0, ""},
    };
    for (const Case& c : cases) {
        Select(0, 7);
        // 30 points is none of the sizes typed below, so finding it afterwards proves that a
        // refused or blank entry left the text alone. The messages are cleared too, because each
        // case counts its own boxes.
        QTextCharFormat reset;
        reset.setFontPointSize(30);
        m_pEdit->mergeCurrentCharFormat(reset);
        m_app.m_messages.m_boxes.clear();
        size->lineEdit()->setText(QString::fromUtf8(c.typed));
        // setText() does not emit editingFinished, so the signal that makes the box apply its text
        // is raised by hand.
        size->lineEdit()->editingFinished();
        const double applied = FormatAt(3).fontPointSize();
        // Twenty twips make a point: 210 / 20.0 is the typed 10.5.
        if (c.twips)
            EXPECT_DOUBLE_EQ(applied, c.twips / 20.0) << c.typed;
        else
            EXPECT_DOUBLE_EQ(applied, 30.0) << c.typed;
        if (*c.box) {
            ASSERT_EQ(m_app.m_messages.m_boxes.size(), 1u) << c.typed;
            EXPECT_EQ(m_app.m_messages.m_boxes[0].text, QString::fromUtf8(c.box));
        } else {
            EXPECT_TRUE(m_app.m_messages.m_boxes.empty()) << c.typed;
        }
    }
    // The size shown next time.
    Select(0, 7);
    QTextCharFormat format;
    format.setFontPointSize(10.5);
    m_pEdit->mergeCurrentCharFormat(format);
    m_pBar->ShowSelectionFormat();
    EXPECT_EQ(size->lineEdit()->text(), QStringLiteral("10.5"));
    EXPECT_EQ(CZyrSizeComboBox::FormatSize(240), QStringLiteral("12"));
    // A negative size gives an empty text, not a number.
    EXPECT_EQ(CZyrSizeComboBox::FormatSize(-1), QString());

    size->FillSizes(QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(size->count(), 16);
    EXPECT_EQ(size->itemText(0), QStringLiteral("8"));
    EXPECT_EQ(size->itemText(15), QStringLiteral("72"));
}

TEST_F(FormatBarTest, TheFontBoxListsTheFacesAndAppliesTheChosenOne)
{
    CZyrFontComboBox* font = m_pBar->GetFontCombo();
    ASSERT_GT(font->count(), 0);
    const int dejavu = font->findText(QStringLiteral("DejaVu Serif"));
    ASSERT_GE(dejavu, 0);
    // Each face once.
    EXPECT_EQ(font->findText(QStringLiteral("DejaVu Serif"), Qt::MatchExactly), dejavu);
    Select(0, 7);
    font->setCurrentIndex(dejavu);
    // Changing the index in code does not emit activated, which stands for the user's choice, so
    // it is emitted separately.
    font->activated(dejavu);
    EXPECT_EQ(FormatAt(3).fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Serif"));
    Select(2, 4);
    m_pBar->ShowSelectionFormat();
    EXPECT_EQ(font->lineEdit()->text(), QStringLiteral("DejaVu Serif"));
}

TEST_F(FormatBarTest, TheParagraphDialogWorksInTwipsOfTheCurrentUnit)
{
    CZyrMeasureUnit::SetCurrent(1); // centimetres
    int twips = 0;
    EXPECT_TRUE(ZyrParseMeasurement(QStringLiteral("2"), twips));
    // A bare number is read in the current unit, here 568 twips to a centimetre: 2 gives 1136 and
    // -0.5 gives -284. A unit written after the number overrides it, so 1 in is 1440 and 12 pt is
    // 12 * 20 = 240.
    EXPECT_EQ(twips, 1136);
    EXPECT_TRUE(ZyrParseMeasurement(QStringLiteral("-0.5"), twips));
    EXPECT_EQ(twips, -284);
    EXPECT_TRUE(ZyrParseMeasurement(QStringLiteral("1 in"), twips));
    EXPECT_EQ(twips, 1440);
    EXPECT_TRUE(ZyrParseMeasurement(QStringLiteral("12 pt"), twips));
    EXPECT_EQ(twips, 240);
    EXPECT_FALSE(ZyrParseMeasurement(QStringLiteral("abc"), twips));
    EXPECT_FALSE(ZyrParseMeasurement(QStringLiteral("2 km"), twips));

    {
        CZyrFormatParaDlg dialog(CZyrParaFormat{});
        ZyrSetWindowText(ZyrFindControl(&dialog, CZyrFormatParaDlg::kIdLeft), QStringLiteral("2"));
        ZyrSetWindowText(ZyrFindControl(&dialog, CZyrFormatParaDlg::kIdFirst), QStringLiteral("-0.5"));
        static_cast<QComboBox*>(ZyrFindControl(&dialog, CZyrFormatParaDlg::kIdAlignment))->setCurrentIndex(2);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // The mask names the properties the user filled in; the right indent was left empty and
        // its bit stays clear.
        EXPECT_EQ(dialog.m_pf.m_nMask,
                  unsigned(CZyrParaFormat::kStartIndent | CZyrParaFormat::kOffset | CZyrParaFormat::kAlignment));
        // The start indent is where the first line begins: 1136 - 284 = 852. The offset is the way
        // from there to the other lines, so its sign is opposite to that of the first-line field:
        // -(-284) = 284.
        EXPECT_EQ(dialog.m_pf.m_nStartIndent, 852);
        EXPECT_EQ(dialog.m_pf.m_nOffset, 284);
        EXPECT_EQ(dialog.m_pf.m_nAlignment, CZyrParaFormat::kCenter);
    }
    {
        // An empty first line leaves the start indent and the offset out.
        CZyrFormatParaDlg dialog(CZyrParaFormat{});
        // Both values are computed with the first-line field, so the left indent alone cannot
        // supply them.
        ZyrSetWindowText(ZyrFindControl(&dialog, CZyrFormatParaDlg::kIdLeft), QStringLiteral("2"));
        dialog.accept();
        EXPECT_EQ(dialog.m_pf.m_nMask & (CZyrParaFormat::kStartIndent | CZyrParaFormat::kOffset), 0u);
    }
    {
        CZyrFormatParaDlg dialog(CZyrParaFormat{});
        ZyrSetWindowText(ZyrFindControl(&dialog, CZyrFormatParaDlg::kIdRight), QStringLiteral("x"));
        dialog.accept();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        // The refused dialog can be corrected and accepted again. This time the text parses, but
        // 60 lies above the limit of 55.77, so the second box names the range.
        ZyrSetWindowText(ZyrFindControl(&dialog, CZyrFormatParaDlg::kIdRight), QStringLiteral("60"));
        dialog.accept();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        ASSERT_EQ(m_app.m_messages.m_boxes.size(), 2u);
        EXPECT_EQ(m_app.m_messages.m_boxes[0].text, QStringLiteral("Toto není správná hodnota !"));
        EXPECT_EQ(m_app.m_messages.m_boxes[1].text, QStringLiteral("Hodnota musí být mezi -55.77 cm and 55.77 cm."));
    }

    // The bar's paragraph command opens the dialog on the selection and applies it after OK.
    Select(0, 3);
    // The command below does not return until its modal dialog closes, so the callback has to be
    // queued first. It runs in the dialog's own event loop, fills the fields and accepts, which
    // lets the command go on.
    QTimer::singleShot(0, CaseObject(), [] {
        auto* dialog = dynamic_cast<CZyrFormatParaDlg*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        ZyrSetWindowText(ZyrFindControl(dialog, CZyrFormatParaDlg::kIdLeft), QStringLiteral("2"));
        ZyrSetWindowText(ZyrFindControl(dialog, CZyrFormatParaDlg::kIdFirst), QStringLiteral("-0.5"));
        dialog->accept();
    });
    ZyrSendCommand(m_pBar, kCmdFormatParagraph);
    const QTextBlockFormat block = m_pEdit->document()->firstBlock().blockFormat();
    // Block margins are in pixels, 15 twips each. The left margin holds 1136 and the text indent
    // -284; FromBlock adds them up to the start indent of 852 again.
    EXPECT_DOUBLE_EQ(block.leftMargin() * 15, 1136);
    EXPECT_DOUBLE_EQ(block.textIndent() * 15, -284);
    EXPECT_EQ(CZyrParaFormat::FromBlock(block).m_nStartIndent, 852);
}

} // namespace ZYR_UNITY_ID
} // namespace
