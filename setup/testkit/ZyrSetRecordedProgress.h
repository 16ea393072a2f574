#pragma once

#include "setup/ZyrSetProgressView.h"

#include <QStringList>

// A progress window that records what the run does with it, and whose Storno is pressed before
// the given cancel check (counted from 1; 0 never).
class CZyrSetRecordedProgress : public CZyrSetProgressView
{
public:
    void SetStatus(const QString& text) override { m_steps << QStringLiteral("status ") + text; }
    void SetRange(int lower, int upper) override { m_steps << QStringLiteral("range %1..%2").arg(lower).arg(upper); }
    void SetStep(int step) override { m_steps << QStringLiteral("step %1").arg(step); }
    void SetPos(int position) override { m_steps << QStringLiteral("pos %1").arg(position); }
    void StepIt() override { m_steps << QStringLiteral("step it"); }
    bool CheckCancelled() override { return ++m_nChecks == m_nCancelAt; }

    // The steps with the status lines left out.
    QStringList Bar() const
    {
        QStringList bar;
        for (const QString& step : m_steps)
            if (!step.startsWith(QStringLiteral("status ")))
                bar << step;
        return bar;
    }

    QStringList m_steps;
    int m_nCancelAt = 0;
    int m_nChecks = 0;
};
