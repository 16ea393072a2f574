/*
 * Drives the dialog without a user: text is put into the edit, accept() or reject() is called
 * directly, and the result is read from the dialog and from the message boxes that the test
 * application recorded.
 */
#include "exchange/crypto/view/KeyLoginDialog.h"

#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class KeyLoginDialogTest : public ::testing::Test
{
protected:
    CUiTestApp m_app;
};

TEST_F(KeyLoginDialogTest, APasswordOfFiveIsRefusedSixAreTakenAndFortyAreTheMost)
{
    struct Case
    {
        QString typed;
        bool accepted;
        // What the caller takes after OK.
        QString password;
        QString message;
    };
    // The limits count characters, not bytes: "tajné!" is six characters, though seven bytes in
    // UTF-8. The 41 characters are accepted because the edit has already cut them to 40.
    const std::vector<Case> cases = {
        {u"12345"_s, false, QString(), u"Zadávaná hodnota musí být rovna nebo větší než \"6\" !"_s},
        {u"tajné"_s + u"!"_s, true, u"tajné!"_s, QString()},
        {QString(41, u'x'), true, QString(40, u'x'), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // The application outlives the loop's dialogs, so a box left from the refused case would
        // be read as the next case's message.
        m_app.m_messages.m_boxes.clear();
        CKeyLoginDialog dialog;
        auto* edit = qobject_cast<QLineEdit*>(ZyrFindControl(&dialog, CKeyLoginDialog::kPasswordEdit));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        dialog.show();
        edit->setText(c.typed);
        dialog.accept();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
        EXPECT_EQ(dialog.isVisible(), !c.accepted) << "a refused password keeps the dialog open";
        // After a refusal the member may already hold the short text, as the exchange fills it
        // before checking, so it is compared only after OK.
        if (c.accepted) {
            EXPECT_EQ(dialog.GetPassword(), c.password);
        }
        EXPECT_EQ(m_app.m_messages.m_boxes.empty() ? QString() : m_app.m_messages.m_boxes[0].text, c.message);
    }
}

TEST_F(KeyLoginDialogTest, TheDialogShowsItsCaptionLabelAndButtonsInCzech)
{
    CKeyLoginDialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), u"Zadání hesla k soukromému klíči"_s);
    EXPECT_EQ(dialog.GetTemplateId(), 8212);
    // Labels are gathered before buttons, which fixes the order of the expected list.
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        texts << button->text();
    EXPECT_EQ(texts, QStringList({u"Heslo soukromého klíče:"_s, u"OK"_s, u"Storno"_s}));
    qobject_cast<QLineEdit*>(ZyrFindControl(&dialog, CKeyLoginDialog::kPasswordEdit))->setText(u"tajné heslo"_s);
    // Saves a picture of the dialog only when the variable names a folder; an ordinary run writes
    // nothing.
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        dialog.grab().save(folder + u"/8212.png"_s);
    dialog.reject();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

} // namespace ZYR_UNITY_ID
} // namespace
