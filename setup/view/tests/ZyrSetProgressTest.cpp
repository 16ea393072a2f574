/*
 * Drives the progress window through its public calls and reads the outcome back from child
 * widgets found by object name. The tests cover the percent text under positions and steps, the
 * cancel request that one check uses up, and the owner window disabled for the life of the object.
 * Renaming a looked-up child breaks them even if the window looks the same.
 */
#include "setup/view/ZyrSetProgress.h"

#include "setup/ZyrSetStrings.h"

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

QString Percent(const CZyrSetProgress& progress)
{
    const auto* label = progress.findChild<QLabel*>(u"percent"_s);
    // A missing label gives a text that fails the comparison instead of a null access.
    return label ? label->text() : u"<no percent>"_s;
}

TEST(ZyrSetProgressTest, ThePercentFollowsTheBar)
{
    CZyrSetProgress progress(kIdsSetProgressCaption);
    progress.Create();
    EXPECT_TRUE(progress.isVisible());
    EXPECT_FALSE(progress.isModal());
    EXPECT_EQ(progress.windowTitle(), u"QELZYR, verze 8.30"_s);
    progress.SetStatus(u"Probíhá instalace ..."_s);
    progress.SetRange(0, 100);
    progress.SetPos(37);
    EXPECT_EQ(Percent(progress), u"37%"_s);
    EXPECT_EQ(progress.findChild<QProgressBar*>(u"bar"_s)->value(), 37);
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        progress.grab().save(folder + u"/setup-progress.png"_s);
    // The cases run on from position 37: six steps of 10 give 97, one of 3 gives 100, and a
    // further 10 passes the end and starts over, so 110 shows as 10%.
    const struct
    {
        int step;
        int steps;
        QString percent;
    } cases[] = {{10, 6, u"97%"_s}, {3, 1, u"100%"_s}, {10, 1, u"10%"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        progress.SetStep(c.step);
        for (int i = 0; i < c.steps; ++i)
            progress.StepIt();
        EXPECT_EQ(Percent(progress), c.percent);
    }

    CZyrSetProgress stage(kIdsSetProgressCaption);
    stage.Create();
    stage.SetRange(0, 3);
    stage.SetStep(1);
    // Two thirds is 66.67 and shows as 66%: the percent is cut, not rounded.
    for (const QString& shown : {u"33%"_s, u"66%"_s, u"100%"_s}) {
        stage.StepIt();
        EXPECT_EQ(Percent(stage), shown);
    }
}

TEST(ZyrSetProgressTest, OneStornoIsSeenByOneCheck)
{
    CZyrSetProgress progress(kIdsSetProgressCaption);
    progress.Create();
    auto* storno = progress.findChild<QPushButton*>(u"cancel"_s);
    ASSERT_NE(storno, nullptr);
    EXPECT_EQ(storno->text(), u"Storno"_s);
    EXPECT_TRUE(storno->isDefault());
    EXPECT_FALSE(progress.CheckCancelled());
    // Two clicks before a check make one request: the first check reports and clears it, the
    // second finds nothing.
    storno->click();
    storno->click();
    EXPECT_TRUE(progress.isVisible()) << "Storno leaves the window open";
    EXPECT_TRUE(progress.CheckCancelled());
    EXPECT_FALSE(progress.CheckCancelled());
    // Escape counts as Storno and leaves the window open too.
    QTest::keyClick(&progress, Qt::Key_Escape);
    EXPECT_TRUE(progress.isVisible());
    EXPECT_TRUE(progress.CheckCancelled());
    EXPECT_FALSE(progress.CheckCancelled());
}

TEST(ZyrSetProgressTest, TheActiveWindowIsDisabledWhileTheWindowStands)
{
    QWidget owner;
    owner.show();
    QApplication::setActiveWindow(&owner);
    ASSERT_EQ(QApplication::activeWindow(), &owner);
    {
        // The inner scope ends the window's life, which enables the owner again.
        CZyrSetProgress progress(kIdsSetProgressCaption);
        progress.Create();
        EXPECT_FALSE(owner.isEnabled());
    }
    EXPECT_TRUE(owner.isEnabled());
}

} // namespace ZYR_UNITY_ID
} // namespace
