#pragma once

#include "setup/ZyrSetProgressView.h"

#include <QDialog>
#include <QPointer>
#include <memory>

namespace Ui {
class ZyrSetProgress;
}

// The modeless progress window of a run: it keeps itself responsive by processing the pending
// events at every step, and its Storno only marks the run as cancelled.
class CZyrSetProgress : public QDialog, public CZyrSetProgressView
{
public:
    explicit CZyrSetProgress(int captionId);
    ~CZyrSetProgress() override;

    // Shows the window, disabling the active window while it stands.
    void Create();

    void SetStatus(const QString& text) override;
    void SetRange(int lower, int upper) override;
    void SetStep(int step) override;
    void SetPos(int position) override;
    void StepIt() override;
    bool CheckCancelled() override;

    void PumpMessages();
    void UpdatePercent(int position);
    // Storno and Esc: the window stays open.
    void reject() override;

private:
    std::unique_ptr<Ui::ZyrSetProgress> m_ui;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nStep = 10;
    bool m_bCancelled = false;
    QPointer<QWidget> m_pDisabledOwner;
};
