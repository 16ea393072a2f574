#include "app/tests/AppTestSupport.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "product/entity/testkit/ViewTestKit.h"

#include <QGuiApplication>
#include <QStatusBar>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class WaitForWriterStatusTest : public AppStartedTest
{
};

// A save that waits for another writer says so in the main window's status line, under the wait cursor, for as long
// as the wait lasts; its end leaves neither behind, the line telling what it told before.
TEST_P(WaitForWriterStatusTest, AWaitForAnotherWriterIsToldInTheStatusLineUnderTheWaitCursor)
{
    CZyrFrameWnd* frame = App().GetMainFrame();
    ASSERT_NE(frame, nullptr);
    const QString text = u"Čeká se, až jiný uživatel dokončí ukládání do registru „Osoby“ …"_s;
    const int cursors = QGuiApplication::overrideCursor() ? 1 : 0;
    const QString before = frame->statusBar()->currentMessage();
    ZyrShowWaiting(text);
    EXPECT_EQ(frame->statusBar()->currentMessage(), text);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    GrabWindow(*frame, u"WaitForWriter"_s);
    ZyrShowWaiting(QString());
    EXPECT_EQ(frame->statusBar()->currentMessage(), before);
    EXPECT_EQ(QGuiApplication::overrideCursor() ? 1 : 0, cursors);
    // An end told once more changes nothing.
    ZyrShowWaiting(QString());
    EXPECT_EQ(QGuiApplication::overrideCursor() ? 1 : 0, cursors);
}

ZYR_INSTANTIATE_DATABASE_TESTS(WaitForWriterStatusTest);

} // namespace ZYR_UNITY_ID
} // namespace
