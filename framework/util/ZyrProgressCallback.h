#pragma once

#include <QString>

// What a long operation reports to the window that shows its progress, and how it learns that
// the user asked to cancel; layers without a user interface see only this.
class CZyrProgressCallback
{
public:
    virtual ~CZyrProgressCallback() = default;

    virtual void SetRange(int nLower, int nUpper) = 0;
    virtual void SetStep(int nStep) = 0;
    // Both answer the previous position.
    virtual int SetPos(int nPos) = 0;
    virtual int StepIt() = 0;
    virtual void SetText(const QString& text) = 0;
    // True once after the user asked to cancel.
    virtual bool TakeCancel() = 0;
    // An operation that cannot be stopped hides the window's cancel button.
    virtual void SetCancelShown(bool shown) = 0;
};
