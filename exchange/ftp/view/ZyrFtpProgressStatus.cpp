/*
 * Adapts the framework's progress window to the interface an FTP transfer uses, adding access to
 * the caption so that the transfer can read and extend it.
 */
#include "exchange/ftp/view/ZyrFtpProgressStatus.h"

#include "framework/data/ZyrDataApp.h"

#include <QDialog>
#include <QWidget>

CZyrFtpProgressStatus::CZyrFtpProgressStatus(const QString& caption) : m_window(caption) {}

std::unique_ptr<CZyrFtpProgressWindow> CZyrFtpProgressStatus::Create(const QString& caption)
{
    auto progress = std::make_unique<CZyrFtpProgressStatus>(caption);
    const CZyrDataApp* app = CZyrDataApp::Current();
    if (!progress->m_window.Create(app ? qobject_cast<QWidget*>(app->GetMainWindow()) : nullptr))
        return nullptr;
    return progress;
}

QString CZyrFtpProgressStatus::GetCaption() const
{
    // No window exists before Create succeeds; the caption then reads as empty, and SetCaption
    // does nothing.
    const QDialog* window = m_window.GetWindow();
    return window ? window->windowTitle() : QString();
}

void CZyrFtpProgressStatus::SetCaption(const QString& caption)
{
    if (QDialog* window = m_window.GetWindow())
        window->setWindowTitle(caption);
}
