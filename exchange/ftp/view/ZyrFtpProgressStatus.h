#pragma once

#include "exchange/ftp/ZyrFtpProgressWindow.h"
#include "framework/ui/dialogs/ZyrProgress.h"

#include <memory>

// The progress window of an FTP transfer: the framework's window with a status line, whose
// caption the transfer completes.
class CZyrFtpProgressStatus : public CZyrFtpProgressWindow
{
public:
    explicit CZyrFtpProgressStatus(const QString& caption);

    // The window over the application's main window; null when it cannot be created.
    static std::unique_ptr<CZyrFtpProgressWindow> Create(const QString& caption);

    void SetRange(int nLower, int nUpper) override { m_window.SetRange(nLower, nUpper); }
    void SetStep(int nStep) override { m_window.SetStep(nStep); }
    int SetPos(int nPos) override { return m_window.SetPos(nPos); }
    int StepIt() override { return m_window.StepIt(); }
    void SetText(const QString& text) override { m_window.SetText(text); }
    bool TakeCancel() override { return m_window.TakeCancel(); }
    void SetCancelShown(bool shown) override { m_window.SetCancelShown(shown); }
    QString GetCaption() const override;
    void SetCaption(const QString& caption) override;

    CZyrProgressStatus& Window() { return m_window; }

private:
    CZyrProgressStatus m_window;
};
