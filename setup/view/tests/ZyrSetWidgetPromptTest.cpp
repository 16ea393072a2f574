/*
 * Checks what the prompt puts on the screen and what it answers: the plain box, the yes/no style
 * question, the progress window and the Czech button texts. ShowBox and Ask block in a modal loop,
 * so each such test first queues a zero timer whose callback finds the active modal box, copies
 * its properties into locals of the test and presses a button. The comparison then follows once
 * the call has returned.
 */
#include "setup/view/ZyrSetWidgetPrompt.h"

#include "framework/platform/tests/support/CaseObject.h"
#include "setup/ZyrSetStrings.h"
#include "setup/view/ZyrSetProgress.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// What a box showed before it was closed.
struct SBoxSeen
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The defaults of onTop and owned are the opposite of what the tests expect, so a record the
    // callback did not fill cannot pass as a good one.
    bool onTop = false;
    bool owned = true;
    QStringList buttons;
    bool operator==(const SBoxSeen&) const = default;
};

// Has to stay in the namespace of SBoxSeen, where GoogleTest looks it up to print a failed
// comparison in words.
void PrintTo(const SBoxSeen& seen, std::ostream* out)
{
    *out << seen.title.toStdString() << ": " << seen.text.toStdString() << " icon " << seen.icon << " on top "
         << seen.onTop << " owned " << seen.owned << " [" << seen.buttons.join(u", "_s).toStdString() << "]";
}

// The width a box needs for its caption in a bold title bar, with room beside it for the bar's icon and three buttons,
// each about as wide as two lines are high.
int CaptionRoom(const QMessageBox& box)
{
    QFont font = box.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Four items (the icon and three buttons), each two line heights wide: with a line height of
    // 16 the room beside the caption is 4 * 2 * 16 = 128 pixels.
    return metrics.horizontalAdvance(box.windowTitle()) + 4 * 2 * metrics.height();
}

TEST(ZyrSetWidgetPromptTest, ABoxHasNoOwnerStaysOnTopWarnsAndHoldsItsCaption)
{
    // Another window is active while the box opens, so the missing parent shows that the box does
    // not take the active window as its owner.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    const struct
    {
        QString text;
        QString caption;
    } cases[] = {
        {u"Nelze vytvořit cílový adresář: /proc/a"_s, ZyrSetString(kIdsSetErrorCaption)},
        {u"Aplikace 'QelZyr' byla úspěšně nainstalována !"_s, u"Konec instalace"_s},
        {u"Předčasné ukončení !"_s, ZyrSetString(kIdsSetErrorCaption)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        SBoxSeen seen;
        QTimer::singleShot(0, CaseObject(), [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // The values follow the member order of SBoxSeen; the button list starts out empty and
            // is filled below.
            seen = {box->windowTitle(),
                    box->text(),
                    box->icon(),
                    box->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                    box->parentWidget() != nullptr,
                    {}};
            // Measured while the box is open, since its final width comes with the layout done on
            // showing.
            EXPECT_GE(box->width(), CaptionRoom(*box)) << "the window system would elide the caption";
            for (const QAbstractButton* button : box->buttons())
                seen.buttons << button->text();
            box->buttons().front()->click();
        });
        CZyrSetWidgetPrompt().ShowBox(c.text, c.caption);
        EXPECT_EQ(seen, (SBoxSeen{c.caption, c.text, QMessageBox::Warning, true, false, {u"OK"_s}}));
    }
}

TEST(ZyrSetWidgetPromptTest, TheProgressWindowIsShownUnderItsCaption)
{
    // The prompt returns the interface, and the caller owns it. The cast reaches the real window,
    // which is already visible, so the caller need not call Create itself.
    const std::unique_ptr<CZyrSetProgressView> progress = CZyrSetWidgetPrompt().CreateProgress(kIdsSetProgressCaption);
    auto* window = dynamic_cast<CZyrSetProgress*>(progress.get());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), u"QELZYR, verze 8.30"_s);
}

TEST(ZyrSetWidgetPromptTest, AQuestionOffersItsButtonsWithItsDefaultAndAnswersByTheOnePressed)
{
    // In the first three cases the pressed button is not the default one, so an answer taken from
    // the default instead of the press would fail. The second and third also show that both No and
    // Cancel mean false.
    const struct
    {
        const char* name;
        EZyrSetButtons buttons;
        bool defaultYes;
        QMessageBox::StandardButton expectedDefault;
        QMessageBox::StandardButton pressed;
        bool answer;
    } cases[] = {
        {"Yes and No, No by default, Yes pressed", EZyrSetButtons::YesNo, false, QMessageBox::No, QMessageBox::Yes,
         true},
        {"Yes and No, Yes by default, No pressed", EZyrSetButtons::YesNo, true, QMessageBox::Yes, QMessageBox::No,
         false},
        {"OK and Cancel, Cancel pressed", EZyrSetButtons::OkCancel, true, QMessageBox::Ok, QMessageBox::Cancel, false},
        {"OK and Cancel, OK pressed", EZyrSetButtons::OkCancel, true, QMessageBox::Ok, QMessageBox::Ok, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QMessageBox::StandardButtons offered;
        QMessageBox::StandardButton defaulted = QMessageBox::NoButton;
        bool onTop = false;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer::singleShot(0, CaseObject(), [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            offered = box->standardButtons();
            // Turns the default push button back into its standard role, so the comparison does
            // not depend on the button's translated text.
            defaulted = box->standardButton(box->defaultButton());
            onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            icon = box->icon();
            box->button(c.pressed)->click();
        });
        EXPECT_EQ(CZyrSetWidgetPrompt().Ask(u"Soubor 'x'\n je právě používán"_s, u"Soubor používán"_s, c.buttons,
                                            c.defaultYes),
                  c.answer);
        // The buttons are compared as a set of flags, so their order in the box plays no part.
        EXPECT_EQ(offered, c.buttons == EZyrSetButtons::YesNo ? (QMessageBox::Yes | QMessageBox::No)
                                                              : (QMessageBox::Ok | QMessageBox::Cancel));
        EXPECT_EQ(defaulted, c.expectedDefault);
        EXPECT_TRUE(onTop);
        EXPECT_EQ(icon, QMessageBox::Warning);
    }
}

// Qt's texts of the standard buttons come in Czech while the translation lives.
TEST(ZyrSetWidgetPromptTest, WithQtsCzechTextsTheQuestionsButtonsAreCzech)
{
    // The pointer is held to the end of the test. Destroying a QTranslator removes it from the
    // application, so dropping the result at once would leave the texts untranslated, and tests
    // that run later get the untranslated texts back.
    const std::unique_ptr<QTranslator> translation = CZyrSetWidgetPrompt::InstallQtTranslation();
    ASSERT_NE(translation, nullptr) << "qt6-translations-l10n from scripts/install-deps.sh";
    const struct
    {
        EZyrSetButtons buttons;
        QStringList texts;
    } cases[] = {
        {EZyrSetButtons::YesNo, {u"&Ano"_s, u"&Ne"_s}},
        {EZyrSetButtons::OkCancel, {u"OK"_s, u"Zrušit"_s}},
    };
    for (const auto& c : cases) {
        QStringList texts;
        QTimer::singleShot(0, CaseObject(), [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (const QAbstractButton* button : box->buttons())
                texts << button->text();
            // Any button will do to close the box here; the answer is not looked at.
            box->buttons().front()->click();
        });
        CZyrSetWidgetPrompt().Ask(u"Soubor 'x'\n je právě používán"_s, u"Soubor používán"_s, c.buttons, true);
        // The order of buttons in a box follows the platform's layout. Sorting removes that
        // difference, so the expected lists above must be written in sorted order as well.
        texts.sort();
        EXPECT_EQ(texts.join(u", "_s).toStdString(), c.texts.join(u", "_s).toStdString());
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
