/*
 * Runs the progress display once with windows and once as a command-line run, and checks the
 * texts, the percentage and the way a cancel reaches the caller.
 */
#include "app/seed/TrWizCreasqlProgress.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/ui/dialogs/ZyrProgress.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

class CRunApp : public CZyrDataApp
{
public:
    bool IsCommandLineRun() const override { return m_bCommandLine; }
    bool m_bCommandLine = false;
};

TEST(TrWizCreasqlProgressTest, ShowsTheStepsAndTheirCancelExceptInACommandLineRun)
{
    for (const bool commandLine : {false, true}) {
        SCOPED_TRACE(commandLine);
        // Built anew for each pass and declared before the progress, so it is destroyed after it.
        CRunApp app;
        app.m_bCommandLine = commandLine;
        CTrWizCreasqlProgress progress;
        progress.Open(QStringLiteral("Vytvoření"), QStringLiteral("Probíhá vytváření ..."), 4);
        // The progress object exists in both modes; in a command-line run only the dialog inside
        // it is missing.
        ASSERT_NE(progress.GetWindow(), nullptr);
        QDialog* window = progress.GetWindow()->GetWindow();
        if (commandLine) {
            EXPECT_EQ(window, nullptr);
            EXPECT_FALSE(progress.IsCancelled());
            continue;
        }
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Vytvoření"));
        QStringList texts;
        for (const QLabel* label : window->findChildren<QLabel*>())
            texts << label->text();
        EXPECT_TRUE(texts.contains(QStringLiteral("Probíhá vytváření ..."))) << texts.join('|').toStdString();
        progress.Step();
        // One step of the four given to Open.
        EXPECT_EQ(progress.GetWindow()->GetPercentText(), QStringLiteral("25%"));
        EXPECT_FALSE(progress.IsCancelled());
        // The button is found by its caption. If none had it, nothing would be clicked and the
        // check after the loop would fail.
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("Storno"))
                button->click();
        }
        EXPECT_TRUE(progress.IsCancelled());
        progress.Close();
        EXPECT_EQ(progress.GetWindow(), nullptr);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
