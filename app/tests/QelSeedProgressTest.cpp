/*
 * Gets the seeding run's progress callback, reaches its window through the concrete class, and
 * checks that the caption is the text passed in and that the window's push button disappears once
 * the callback is told to hide it.
 */
#include "app/QelCore.h"
#include "framework/ui/dialogs/ZyrProgress.h"

#include <QDialog>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

TEST(QelSeedProgressTest, TheSeedingRunGetsAProgressWindowWithItsCaptionAndNoCancelWhenAsked)
{
    std::unique_ptr<CZyrProgressCallback> progress = QelSeedProgress(QStringLiteral("Plnění databáze"));
    auto* window = dynamic_cast<CZyrProgress*>(progress.get());
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetWindow(), nullptr);
    EXPECT_EQ(window->GetWindow()->windowTitle(), QStringLiteral("Plnění databáze"));
    auto* cancel = window->GetWindow()->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    // isHidden reports an explicit hide, so this holds even while the window itself is not on the
    // screen.
    EXPECT_FALSE(cancel->isHidden());
    progress->SetCancelShown(false);
    EXPECT_TRUE(cancel->isHidden());
    progress.reset();
}

} // namespace ZYR_UNITY_ID
} // namespace
