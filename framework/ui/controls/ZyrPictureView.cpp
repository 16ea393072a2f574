/*
 * Shows a picture held as encoded bytes, either in a scrolling view or in a plain label.
 * SetPicture names the control and the bytes; ExchangeControl then puts the widget in that
 * control's place, and DoPictureExchange decodes the bytes on loading. Saving writes no bytes back
 * and only refuses a missing picture that has a message set. The scrolling view also hands
 * commands it does not take to the record view around it.
 */
#include "framework/ui/controls/ZyrPictureView.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrRecordView.h"

#include <QPainter>

namespace {

const char kCorruptPicture[] = "Data obrázku jsou poškozena nebo soubor není typu JPG !";
const char kCorruptImage[] = "Data obrázku jsou poškozena!";

} // namespace

CZyrPictureView::CZyrPictureView(QWidget* parent) : CZyrScrollView(parent) {}

// DoPictureExchange asks this on saving, so that a missing picture is not reported while the form
// exchanges just one control. Without a record view around it the answer is false.
bool CZyrPictureView::IsFormExchangingOneControl() const
{
    const CZyrRecordView* form = ZyrFindRecordView(parentWidget());
    return form && form->IsSingleControlExchange();
}

void CZyrPictureView::ExchangeControl(CDataExchange* pDX)
{
    ZyrReplaceControl(this, pDX->m_pDlgWnd, m_nCtrlId);
    DoPictureExchange(pDX, m_pData);
}

void CZyrPictureView::DoPictureExchange(CDataExchange* pDX, QByteArray* pData)
{
    if (!pData || pData->isEmpty()) {
        if (pDX->m_bSaveAndValidate) {
            if (!m_strMissingMessage.isEmpty() && !IsFormExchangingOneControl()) {
                ZyrWarn(m_strMissingMessage);
                pDX->Fail();
            }
            return;
        }
        // A record without a picture must not go on showing the one loaded before it.
        m_picture = QImage();
        UpdateScrollSizes();
        return;
    }
    // The view does not change the stored bytes.
    if (pDX->m_bSaveAndValidate)
        return;
    const QByteArray copy = *pData;
    m_picture = QImage::fromData(copy);
    // Bytes that come from another buffer are kept in the bound member too, so that it matches
    // what was loaded.
    if (pData != m_pData && m_pData)
        *m_pData = copy;
    // Done before the test for a null image, so that a picture that cannot be decoded also gives
    // up the extent of the previous one.
    UpdateScrollSizes();
    if (m_picture.isNull()) {
        ZyrWarn(QString::fromUtf8(kCorruptPicture));
        pDX->Fail();
    }
}

// The size is in hundredths of a millimetre: pixels divided by dots per metre give metres, times
// 100000, rounded. 600 pixels at 11811 dots per metre give 5080, which is 50.8 mm. Each axis falls
// back to the screen's resolution on its own.
QSize CZyrPictureView::GetDocSize() const
{
    if (!m_bHasSource || m_picture.isNull())
        return CZyrScrollView::GetDocSize();
    // A picture without its resolution is taken at the screen's.
    const double dpmX = m_picture.dotsPerMeterX() > 0 ? m_picture.dotsPerMeterX() : logicalDpiX() / 0.0254;
    const double dpmY = m_picture.dotsPerMeterY() > 0 ? m_picture.dotsPerMeterY() : logicalDpiY() / 0.0254;
    return QSize(int(m_picture.width() / dpmX * 100000 + 0.5), int(m_picture.height() / dpmY * 100000 + 0.5));
}

void CZyrPictureView::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The whole image is stretched to the view size and shifted against the scroll position:
    // scrolled by 30 to the right, it starts at x = -30 and the viewport clips the rest.
    painter.drawImage(QRect(-m_ptScroll, GetViewSize()), m_picture);
}

bool CZyrPictureView::OnCommand(int nId, qintptr argument)
{
    if (CZyrScrollView::OnCommand(nId, argument))
        return true;
    // The record commands and every other one belong to the form; the lookup is not the view's.
    if (nId == kCmdLookup)
        return false;
    CZyrRecordView* form = parentWidget() ? ZyrFindRecordView(parentWidget()) : nullptr;
    return form && ZyrSendCommand(form->GetViewWidget(), nId, argument);
}

// Takes the same steps as OnCommand, so that a command's state comes from whoever would run it;
// change the two together.
bool CZyrPictureView::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (CZyrScrollView::OnUpdateCommand(cmdUI))
        return true;
    if (cmdUI.m_nID == kCmdLookup)
        return false;
    CZyrRecordView* form = parentWidget() ? ZyrFindRecordView(parentWidget()) : nullptr;
    return form && form->OnUpdateCommand(cmdUI);
}

CZyrPictureCtrl::CZyrPictureCtrl(QWidget* parent) : QLabel(parent) {}

void CZyrPictureCtrl::ExchangeControl(CDataExchange* pDX)
{
    ZyrReplaceControl(this, pDX->m_pDlgWnd, m_nCtrlId);
    DoPictureExchange(pDX, m_pData);
}

void CZyrPictureCtrl::FreeImage()
{
    m_image = QImage();
}

void CZyrPictureCtrl::DoPictureExchange(CDataExchange* pDX, QByteArray* pData)
{
    if (pData && !pData->isEmpty()) {
        if (pDX->m_bSaveAndValidate)
            return;
        FreeImage();
        m_image = QImage::fromData(*pData);
        if (m_image.isNull()) {
            ZyrWarn(QString::fromUtf8(kCorruptImage));
            // Asked for before Fail, so that the old picture leaves the screen whatever the
            // failure does next.
            update();
            pDX->Fail();
        }
    } else if (pDX->m_bSaveAndValidate) {
        if (!m_strMissingMessage.isEmpty()) {
            ZyrWarn(m_strMissingMessage);
            pDX->Fail();
        }
    } else {
        FreeImage();
    }
    update();
}

void CZyrPictureCtrl::paintEvent(QPaintEvent* event)
{
    // The label paints first, so that its frame and background lie under the picture.
    QLabel::paintEvent(event);
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_image);
}
