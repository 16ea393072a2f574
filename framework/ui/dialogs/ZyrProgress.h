#pragma once

#include "framework/util/ZyrProgressCallback.h"

#include <QPointer>
#include <QString>
#include <memory>

class QDialog;
class QLabel;
class QProgressBar;
class QWidget;

// The small modeless window over a long operation: caption, bar with percentage and "Storno".
// Every call lets the application handle its waiting events, so that the program stays alive on
// its one thread; the cancel button only records a request that the operation polls. The owner
// window is disabled while the window exists. A run from the command line shows nothing.
class CZyrProgress : public CZyrProgressCallback
{
public:
    // The window's bar, percentage and status line.
    static constexpr int kIdBar = 20106;
    static constexpr int kIdPercent = 20107;
    static constexpr int kIdStatus = 20438;

    explicit CZyrProgress(const QString& caption);
    explicit CZyrProgress(int nCaptionId);
    ~CZyrProgress() override;
    CZyrProgress(const CZyrProgress&) = delete;
    CZyrProgress& operator=(const CZyrProgress&) = delete;

    // The window of template 20436 (bar and percentage), or of 20437 with a status line.
    bool Create(QWidget* pParent = nullptr, int nTemplateId = 0);
    void DestroyWindow();

    void SetRange(int nLower, int nUpper) override;
    void SetStep(int nStep) override;
    int SetPos(int nPos) override;
    int StepIt() override;
    void SetText(const QString& text) override;
    void SetTextId(int nId);
    bool TakeCancel() override;
    void SetCancelShown(bool shown) override;

    int GetPos() const { return m_nPos; }
    // The percentage as the window shows it.
    QString GetPercentText() const { return m_strPercent; }
    // Null before Create, after DestroyWindow and when nothing is shown.
    QDialog* GetWindow() const;

    // The percentage of a position within the range, following the bar when it wraps.
    static int Percent(long long nPos, int nLower, int nUpper);

protected:
    QString m_strCaption;
    int m_nCaptionId = 0;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nStep = 10;
    bool m_bCancel = false;
    QPointer<QWidget> m_pOwner;
    bool m_bOwnerDisabled = false;

private:
    friend class CZyrProgressWindow;
    void Pump() const;
    void ShowPercent(long long nPos);

    int m_nPos = 0;
    QString m_strPercent = QStringLiteral(" 0 %");
    QPointer<QDialog> m_pWindow;
    QProgressBar* m_pBar = nullptr;
    QLabel* m_pPercent = nullptr;
    QLabel* m_pStatus = nullptr;
    QWidget* m_pCancel = nullptr;
    bool m_bCancelShown = true;
};

// The progress window with a status line above the bar.
class CZyrProgressStatus : public CZyrProgress
{
public:
    using CZyrProgress::CZyrProgress;
    bool Create(QWidget* pParent = nullptr);

    // The window shown over the parent widget; null when it cannot be shown, and the command then runs
    // without one.
    static std::unique_ptr<CZyrProgressCallback> Open(const QString& caption, QObject* parent = nullptr);
};
