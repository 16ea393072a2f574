/*
 * Checks that a picture view and a picture control load JPG bytes, zoom and report damaged or
 * missing pictures. The tests hand a control the address of a byte array, run a data exchange in
 * the load or the save direction, then look at the image, the sizes and the recorded message
 * boxes. Later exchanges read that same array again, so changing it between two of them is how a
 * test feeds in new content.
 */
#include "framework/ui/controls/ZyrPictureView.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

QByteArray Jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // The painter is a temporary that ends with this statement, so nothing is still painting on
    // the image when it is saved.
    QPainter(&image).fillRect(10, 10, width / 2, height / 2, Qt::yellow);
    // 100 dots per centimetre make 0.1 mm a dot.
    image.setDotsPerMeterX(10000);
    image.setDotsPerMeterY(10000);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

bool Exchange(QWidget& window, const std::function<void(CDataExchange*)>& exchange, bool bSave)
{
    // With bSave false the bound value is loaded into the control, with true the save path runs;
    // the result tells whether the exchange went through.
    return ZyrRunDataExchange(&window, bSave, exchange);
}

TEST(PictureViewTest, ZoomStepsAndLimits)
{
    CZyrPictureView view;
    EXPECT_EQ(view.GetDocSize(), QSize(200, 200));
    // A smaller scale means a larger picture: zooming in goes down to 20, zooming out up to 400.
    ZyrSendCommand(&view, kCmdZoomIn);
    ZyrSendCommand(&view, kCmdZoomIn);
    EXPECT_EQ(view.GetScale(), 80);
    while (view.IsCommandEnabled(kCmdZoomIn))
        ZyrSendCommand(&view, kCmdZoomIn);
    EXPECT_EQ(view.GetScale(), 20);
    ZyrSendCommand(&view, kCmdZoomIn);
    EXPECT_EQ(view.GetScale(), 20);
    while (view.IsCommandEnabled(kCmdZoomOut))
        ZyrSendCommand(&view, kCmdZoomOut);
    EXPECT_EQ(view.GetScale(), 400);
    // Printing shows the natural size: no zoom then.
    view.SetScreen(false);
    // At 400 zooming in would still be possible on the screen, so this check shows the effect of
    // SetScreen; zooming out was disabled already.
    EXPECT_FALSE(view.IsCommandEnabled(kCmdZoomIn));
    EXPECT_FALSE(view.IsCommandEnabled(kCmdZoomOut));
}

TEST(PictureViewTest, ShowsStoredBytesAndReportsBadOrMissingPictures)
{
    CUiTestApp app;
    QWidget form;
    auto* view = new CZyrPictureView(&form);
    QByteArray data = Jpeg(300, 200);
    view->SetPicture(4001, &data);
    const auto exchange = [view](CDataExchange* pDX) { view->ExchangeControl(pDX); };
    ASSERT_TRUE(Exchange(form, exchange, false));
    EXPECT_EQ(view->GetImage().size(), QSize(300, 200));
    // 300 dots of 0.1 mm are 30 mm, counted here as 3000, so a document unit is 0.01 mm.
    EXPECT_EQ(view->GetDocSize(), QSize(3000, 2000));
    const QSize natural = view->GetViewSize();
    ZyrSendCommand(view, kCmdZoomOut);
    ZyrSendCommand(view, kCmdZoomOut);
    EXPECT_LT(view->GetViewSize().width(), natural.width());
    view->resize(200, 150);
    view->show();
    view->grab().save(QStringLiteral("/tmp/iss10/picture.png"));

    data = QByteArray("not a picture");
    EXPECT_FALSE(Exchange(form, exchange, false));
    ASSERT_EQ(app.m_messages.m_boxes.size(), 1u);
    EXPECT_EQ(app.m_messages.m_boxes[0].text,
              QStringLiteral("Data obrázku jsou poškozena nebo soubor není typu JPG !"));

    // Saving never touches the bytes; a required missing picture refuses the save.
    data.clear();
    EXPECT_TRUE(Exchange(form, exchange, true));
    // The text given as the file name is itself the message shown when the bytes are missing.
    view->SetFileName(QStringLiteral("Chybí obrázek!"));
    EXPECT_FALSE(Exchange(form, exchange, true));
    EXPECT_EQ(app.m_messages.m_boxes.back().text, QStringLiteral("Chybí obrázek!"));

    // A picked row's picture replaces the view's own bytes.
    const QByteArray picked = Jpeg(40, 30);
    // The exchange gets a copy, so the comparison below is against bytes it could not touch.
    QByteArray pickedCopy = picked;
    EXPECT_TRUE(Exchange(
        form, [view, &pickedCopy](CDataExchange* pDX) { view->DoPictureExchange(pDX, &pickedCopy); }, false));
    EXPECT_EQ(data, picked);
}

TEST(PictureViewTest, TheControlDrawsItsImageAndReportsDamage)
{
    CUiTestApp app;
    QWidget form;
    auto* control = new CZyrPictureCtrl(&form);
    QByteArray data = Jpeg(64, 48);
    control->SetPicture(4002, &data);
    const auto exchange = [control](CDataExchange* pDX) { control->ExchangeControl(pDX); };
    ASSERT_TRUE(Exchange(form, exchange, false));
    EXPECT_EQ(control->GetImage().size(), QSize(64, 48));
    data = QByteArray("xyz");
    EXPECT_FALSE(Exchange(form, exchange, false));
    // Damaged bytes also drop the image of the earlier load, so no stale picture stays.
    EXPECT_TRUE(control->GetImage().isNull());
    ASSERT_EQ(app.m_messages.m_boxes.size(), 1u);
    EXPECT_EQ(app.m_messages.m_boxes[0].text, QStringLiteral("Data obrázku jsou poškozena!"));
}

} // namespace ZYR_UNITY_ID
} // namespace
