#pragma once

#include "framework/util/ZyrProgressCallback.h"

#include <QString>

// The progress window of a transfer: the framework's progress calls and the caption, to which the
// transfer adds the security protocol once it is connected.
class CZyrFtpProgressWindow : public CZyrProgressCallback
{
public:
    virtual QString GetCaption() const = 0;
    virtual void SetCaption(const QString& caption) = 0;
};
