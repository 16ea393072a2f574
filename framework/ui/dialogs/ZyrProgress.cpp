/*
 * Drives a modeless progress window from long work on the same thread. Create opens the window and
 * disables its owner; the work then calls SetPos or StepIt, which process pending events through
 * Pump, so the window repaints and a press of Storno is noted in m_bCancel until TakeCancel
 * collects it. DestroyWindow, which the destructor also runs, enables the owner again.
 */
#include "framework/ui/dialogs/ZyrProgress.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kTemplateStatus = 20437;
constexpr int kIdCancel = 2;

// The template sizes in dialog units of the system's 8-point dialog font, as pixels.
QSize FromDialogUnits(int cx, int cy)
{
    // A horizontal unit counts as 3/2 pixel and a vertical one as 13/8, in integer division: 186
    // by 63 becomes 279 by 102.
    return QSize(cx * 3 / 2, cy * 13 / 8);
}

} // namespace

// The window itself: Escape, "Storno" and the close box only record the cancel request.
class CZyrProgressWindow : public QDialog
{
public:
    CZyrProgressWindow(CZyrProgress& progress, QWidget* owner) : QDialog(owner), m_progress(progress) {}

    void reject() override { m_progress.m_bCancel = true; }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        m_progress.m_bCancel = true;
        event->ignore();
    }

private:
    CZyrProgress& m_progress;
};

CZyrProgress::CZyrProgress(const QString& caption) : m_strCaption(caption) {}

CZyrProgress::CZyrProgress(int nCaptionId) : m_nCaptionId(nCaptionId) {}

CZyrProgress::~CZyrProgress()
{
    DestroyWindow();
}

QDialog* CZyrProgress::GetWindow() const
{
    return m_pWindow;
}

bool CZyrProgress::Create(QWidget* pParent, int nTemplateId)
{
    if (m_pWindow)
        return true;
    const CZyrDataApp* app = CZyrDataApp::Current();
    // Still a success: the work goes on without a window, and the other methods test their control
    // pointers for null.
    if ((app && app->IsCommandLineRun()) || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return true;
    m_pOwner = pParent ? pParent->window() : QApplication::activeWindow();
    // The owner is disabled by hand because the window is not modal. m_bOwnerDisabled records that
    // it was done here, so an owner that was already disabled is not enabled at the end.
    if (m_pOwner && m_pOwner->isEnabled()) {
        m_pOwner->setEnabled(false);
        m_bOwnerDisabled = true;
    }
    const bool status = nTemplateId == kTemplateStatus;
    auto* window = new CZyrProgressWindow(*this, m_pOwner);
    window->setWindowModality(Qt::NonModal);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setFixedSize(status ? FromDialogUnits(237, 79) : FromDialogUnits(186, 63));
    auto* layout = new QVBoxLayout(window);
    if (status) {
        m_pStatus = new QLabel;
        ZyrSetControlId(m_pStatus, kIdStatus);
        layout->addWidget(m_pStatus);
    }
    m_pPercent = new QLabel(m_strPercent);
    ZyrSetControlId(m_pPercent, kIdPercent);
    m_pPercent->setAlignment(Qt::AlignHCenter);
    layout->addWidget(m_pPercent);
    m_pBar = new QProgressBar;
    ZyrSetControlId(m_pBar, kIdBar);
    m_pBar->setTextVisible(false);
    layout->addWidget(m_pBar);
    auto* cancel = new QPushButton(QStringLiteral("Storno"));
    ZyrSetControlId(cancel, kIdCancel);
    cancel->setDefault(true);
    cancel->setVisible(m_bCancelShown);
    m_pCancel = cancel;
    QObject::connect(cancel, &QPushButton::clicked, window, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    m_pBar->setRange(m_nLower, m_nUpper);
    m_pBar->setValue(m_nLower);
    m_nPos = m_nLower;
    window->setWindowTitle(!m_strCaption.isEmpty() ? m_strCaption
                                                   : (m_nCaptionId ? ZyrUiString(m_nCaptionId) : QString()));
    m_pWindow = window;
    window->show();
    Pump();
    return true;
}

void CZyrProgress::DestroyWindow()
{
    if (m_bOwnerDisabled && m_pOwner)
        m_pOwner->setEnabled(true);
    m_bOwnerDisabled = false;
    delete m_pWindow;
    // The controls went with the window; later calls such as SetPos test these pointers and then
    // just keep the counts.
    m_pBar = nullptr;
    m_pPercent = nullptr;
    m_pStatus = nullptr;
    m_pCancel = nullptr;
}

void CZyrProgress::SetCancelShown(bool shown)
{
    m_bCancelShown = shown;
    if (m_pCancel)
        m_pCancel->setVisible(shown);
}

void CZyrProgress::Pump() const
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// Computed in long long so that the product with 100 does not overflow an int. In a range of 0 to
// 200, position 50 gives 25, 200 gives 100, and 250 gives 125, which folds to 25; an empty range
// gives 0.
int CZyrProgress::Percent(long long nPos, int nLower, int nUpper)
{
    if (nUpper == nLower)
        return 0;
    const int value = int((nPos - nLower) * 100 / (static_cast<long long>(nUpper) - nLower));
    return value == 100 ? value : value % 100;
}

void CZyrProgress::ShowPercent(long long nPos)
{
    const QString text = QString::number(Percent(nPos, m_nLower, m_nUpper)) + u'%';
    if (text == m_strPercent)
        return;
    m_strPercent = text;
    if (m_pPercent)
        m_pPercent->setText(text);
}

void CZyrProgress::SetRange(int nLower, int nUpper)
{
    m_nLower = nLower;
    m_nUpper = nUpper;
    if (m_pBar)
        m_pBar->setRange(nLower, nUpper);
}

void CZyrProgress::SetStep(int nStep)
{
    m_nStep = nStep;
}

int CZyrProgress::SetPos(int nPos)
{
    Pump();
    const int previous = m_nPos;
    m_nPos = nPos;
    // The bar gets the value held within the range, whichever end is greater, while m_nPos and the
    // percentage take the position as given.
    if (m_pBar)
        m_pBar->setValue(std::clamp(nPos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper)));
    ShowPercent(nPos);
    return previous;
}

int CZyrProgress::StepIt()
{
    Pump();
    const int previous = m_nPos;
    const long long next = static_cast<long long>(previous) + m_nStep;
    // Past the upper end the bar starts again from the lower end.
    long long wrapped = next;
    // In a range of 0 to 100 a step of 10 from 95 gives 105 and wraps to 5, while exactly 100
    // stays at 100. An empty or reversed range starts again at m_nLower.
    if (next > m_nUpper)
        wrapped = m_nUpper > m_nLower ? m_nLower + (next - m_nLower) % (static_cast<long long>(m_nUpper) - m_nLower)
                                      : m_nLower;
    m_nPos = int(wrapped);
    if (m_pBar)
        m_pBar->setValue(std::clamp(m_nPos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper)));
    // Percent is given the position before wrapping and folds it itself: 105 in a range of 0 to
    // 100 shows 5%.
    ShowPercent(next);
    return previous;
}

void CZyrProgress::SetText(const QString& text)
{
    if (m_pStatus)
        m_pStatus->setText(text);
    // Runs after the change so that the new text can be painted before the work goes on.
    Pump();
}

void CZyrProgress::SetTextId(int nId)
{
    SetText(ZyrUiString(nId));
}

// Reading the request clears it, so it is reported once; pumping first lets a waiting click
// arrive.
bool CZyrProgress::TakeCancel()
{
    Pump();
    const bool cancel = m_bCancel;
    m_bCancel = false;
    return cancel;
}

bool CZyrProgressStatus::Create(QWidget* pParent)
{
    return CZyrProgress::Create(pParent, kTemplateStatus);
}

std::unique_ptr<CZyrProgressCallback> CZyrProgressStatus::Open(const QString& caption, QObject* parent)
{
    auto window = std::make_unique<CZyrProgressStatus>(caption);
    // A parent that is no widget casts to null, and Create then takes the active window as the
    // owner.
    if (!window->Create(qobject_cast<QWidget*>(parent)))
        return nullptr;
    return window;
}
