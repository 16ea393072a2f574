#pragma once

#include <QString>

// The progress window of an installation as the run drives it: a status line, a bar with its
// percentage and a Storno button.
class CZyrSetProgressView
{
public:
    virtual ~CZyrSetProgressView() = default;

    virtual void SetStatus(const QString& text) = 0;
    virtual void SetRange(int lower, int upper) = 0;
    virtual void SetStep(int step) = 0;
    virtual void SetPos(int position) = 0;
    virtual void StepIt() = 0;
    // Whether Storno was pressed since the last check: one press is seen by one check.
    virtual bool CheckCancelled() = 0;

    // The percentage shown at the position: beyond the upper bound it starts again at small
    // numbers, and only the upper bound itself shows 100%.
    static QString PercentText(int position, int lower, int upper);
};
