/*
 * Reports a database exception in a message box and returns true only when the user wants a busy
 * operation tried again, which is left to the caller.
 */
#include "framework/ui/dialogs/ZyrDbErrorBox.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrStrings.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/errors/ZyrDbErrorText.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"

bool ZyrShowDbError(const char* where, const CDBException& e)
{
    const QString text = ZyrErrorToShow(where, e);
    if (text.isEmpty())
        return false;
    if (ZyrDbFailureOf(e) == EZyrDbFailure::Busy)
        return ZyrAsk(EZyrMessage::Question, text + QStringLiteral("\n\n") + ZyrLoadString(kStrRetryQuestion),
                      EZyrButtons::YesNo) == EZyrAnswer::Yes;
    ZyrWarn(text);
    return false;
}
