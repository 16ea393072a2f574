#pragma once

#include "framework/util/ZyrProgressCallback.h"
#include "risk/evaluation/RiskProgress.h"

#include <QStringList>
#include <memory>

// The progress window of the risk commands in a test: it keeps the captions and texts shown and
// asks to cancel once the bar has made the given number of steps (never with -1).
class RiskTestProgress
{
public:
    explicit RiskTestProgress(int cancelAfterSteps = -1) : m_nCancelAfter(cancelAfterSteps)
    {
        SetRiskProgressFactory([this](const QString& caption, QObject*) -> std::unique_ptr<CZyrProgressCallback> {
            m_captions << caption;
            return std::make_unique<Window>(*this);
        });
    }
    ~RiskTestProgress() { SetRiskProgressFactory({}); }
    RiskTestProgress(const RiskTestProgress&) = delete;
    RiskTestProgress& operator=(const RiskTestProgress&) = delete;

    QStringList m_captions;
    QStringList m_texts;
    int m_nSteps = 0;

private:
    class Window : public CZyrProgressCallback
    {
    public:
        explicit Window(RiskTestProgress& owner) : m_owner(owner) {}
        void SetRange(int, int) override {}
        void SetStep(int) override {}
        int SetPos(int) override { return 0; }
        int StepIt() override { return ++m_owner.m_nSteps; }
        void SetText(const QString& text) override { m_owner.m_texts << text; }
        bool TakeCancel() override { return m_owner.m_nCancelAfter >= 0 && m_owner.m_nSteps >= m_owner.m_nCancelAfter; }
        void SetCancelShown(bool) override {}

    private:
        RiskTestProgress& m_owner;
    };

    int m_nCancelAfter;
};
