#pragma once

#include <QString>

// Where a long operation on the user-interface thread reports its progress: the application
// gives it a progress window, a command-line run gives it none. The window pumps waiting
// messages whenever its text or bar changes.
class CZyrProgressSink
{
public:
    virtual ~CZyrProgressSink() = default;

    virtual void SetRange(long lower, long upper) = 0;
    // The increment of one StepIt.
    virtual void SetStep(long step) = 0;
    virtual void SetPos(long position) = 0;
    virtual void StepIt() = 0;
    // The status text under the caption.
    virtual void SetText(const QString& text) = 0;
    // An operation that cannot be stopped hides the window's Cancel.
    virtual void SetCancelShown(bool shown) = 0;
};
