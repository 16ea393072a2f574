/*
 * Checks the progress window: percentages, wrapping past the end, cancelling and the state of the
 * owner window. The tests call Create first, then set a range and a step, move the position and
 * read the result back, mostly from the window's own labels and bar. A cancel is a request that
 * waits until TakeCancel picks it up, so a running loop has to ask for it after each step. In a
 * command line run the same calls count without a window.
 */
#include "framework/ui/dialogs/ZyrProgress.h"

#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

QString ShownPercent(const CZyrProgress& progress)
{
    // Needs a window: GetWindow() is null in a command line run and after DestroyWindow().
    return static_cast<QLabel*>(ZyrFindControl(progress.GetWindow(), CZyrProgress::kIdPercent))->text();
}

TEST(ProgressTest, PercentageOfAPositionInItsRange)
{
    // An empty range gives 0. Position 15 in 10 to 20 is halfway, 50. Position 200 of 200 is still
    // 100, while 210 is 10 past the end and counts as 10 of 200, so 5.
    struct Case
    {
        long long pos;
        int lower, upper, expected;
    } const cases[] = {
        {0, 0, 0, 0},       {5, 0, 0, 0},      {100, 0, 200, 50},
        {200, 0, 200, 100}, {0, 0, 200, 0},    {15, 10, 20, 50},
        {210, 0, 200, 5},   {300, 0, 200, 50}, {2000000000, 0, 2100000000, 95}, // needs 64 bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(CZyrProgress::Percent(c.pos, c.lower, c.upper), c.expected) << c.pos << " " << c.upper;
}

// An operation as the program runs one: a loop over its items with the window counting, until
// the user presses "Storno" while it runs.
int RunLoop(CZyrProgressCallback& progress, int nItems, int nClickAt, QPushButton* cancel)
{
    progress.SetRange(0, nItems);
    progress.SetStep(1);
    for (int i = 0; i < nItems; ++i) {
        // The click is only queued here and takes effect when events are next handled. With
        // nClickAt 9 that is during the tenth step, so the loop returns 10.
        if (i == nClickAt)
            QMetaObject::invokeMethod(cancel, &QPushButton::click, Qt::QueuedConnection);
        progress.StepIt();
        if (progress.TakeCancel())
            return i + 1;
    }
    return nItems;
}

TEST(ProgressTest, CountsWrapsAndCancelsARunningLoop)
{
    QWidget owner;
    owner.show();
    CZyrProgressStatus progress(QStringLiteral("Import dat"));
    ASSERT_TRUE(progress.Create(&owner));
    QDialog* window = progress.GetWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Import dat"));
    EXPECT_FALSE(owner.isEnabled());
    auto* cancel = static_cast<QPushButton*>(ZyrFindControl(window, 2));
    auto* bar = static_cast<QProgressBar*>(ZyrFindControl(window, CZyrProgress::kIdBar));

    // The click posted during the loop arrives through the window's own event handling.
    EXPECT_EQ(RunLoop(progress, 40, 9, cancel), 10);
    EXPECT_EQ(progress.GetPos(), 10);
    EXPECT_EQ(bar->value(), 10);
    EXPECT_EQ(ShownPercent(progress), QStringLiteral("25%"));
    EXPECT_TRUE(window->isVisible());
    // The loop's own TakeCancel has already used up the request.
    EXPECT_FALSE(progress.TakeCancel());

    progress.SetText(QStringLiteral("Načítání tabulky Osoby"));
    EXPECT_EQ(static_cast<QLabel*>(ZyrFindControl(window, CZyrProgress::kIdStatus))->text(),
              QStringLiteral("Načítání tabulky Osoby"));
    window->grab().save(QStringLiteral("/tmp/iss10/progress.png"));

    // Past the upper end the bar starts again from the lower end.
    progress.SetRange(0, 10);
    progress.SetStep(3);
    progress.SetPos(9);
    // 9 plus 3 is 12, which is 2 past the upper end 10, so the position becomes 2; the return
    // value is the position before the step.
    EXPECT_EQ(progress.StepIt(), 9);
    EXPECT_EQ(progress.GetPos(), 2);
    EXPECT_EQ(bar->value(), 2);
    EXPECT_EQ(ShownPercent(progress), QStringLiteral("20%"));
    progress.SetPos(10);
    EXPECT_EQ(ShownPercent(progress), QStringLiteral("100%"));

    // Escape does not close the window; it asks for the cancel once.
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    // Nothing else runs the event queue after the post, so TakeCancel has to handle waiting events
    // itself before it answers.
    EXPECT_TRUE(progress.TakeCancel());
    EXPECT_FALSE(progress.TakeCancel());
    EXPECT_TRUE(window->isVisible());

    progress.DestroyWindow();
    EXPECT_FALSE(progress.GetWindow());
    EXPECT_TRUE(owner.isEnabled());
}

TEST(ProgressTest, AnOwnerDisabledBeforeStaysDisabled)
{
    QWidget owner;
    owner.setEnabled(false);
    {
        CZyrProgress progress(QStringLiteral("Kontrola"));
        ASSERT_TRUE(progress.Create(&owner));
        // Until the first SetPos the label shows its starting text, spaced differently from the
        // percentage set later.
        EXPECT_EQ(ShownPercent(progress), QStringLiteral(" 0 %"));
        progress.SetRange(0, 0);
        progress.SetPos(0);
        EXPECT_EQ(ShownPercent(progress), QStringLiteral("0%"));
    }
    // The inner block has ended, so the progress object is gone and has left the owner in its
    // earlier state.
    EXPECT_FALSE(owner.isEnabled());
}

class CCommandLineApp : public CUiTestApp
{
public:
    bool IsCommandLineRun() const override { return true; }
};

TEST(ProgressTest, ACommandLineRunShowsNoWindowButCounts)
{
    CCommandLineApp app;
    QWidget owner;
    CZyrProgress progress(QStringLiteral("Export"));
    ASSERT_TRUE(progress.Create(&owner));
    // Create reports success without a window, so a caller must test GetWindow() before using it.
    EXPECT_FALSE(progress.GetWindow());
    EXPECT_TRUE(owner.isEnabled());
    progress.SetRange(0, 4);
    progress.SetStep(1);
    progress.StepIt();
    progress.StepIt();
    EXPECT_EQ(progress.GetPos(), 2);
    EXPECT_EQ(progress.GetPercentText(), QStringLiteral("50%"));
    EXPECT_FALSE(progress.TakeCancel());
}

} // namespace ZYR_UNITY_ID
} // namespace
