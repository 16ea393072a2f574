/*
 * Shows a database error and tells the caller whether to try again. True comes only from a Yes to
 * the question asked for a Busy failure; an empty text shows nothing.
 */
#include "framework/ui/ZyrDbErrorBox.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrDbError.h"
#include "framework/data/ZyrDbErrorText.h"
#include "framework/data/ZyrStrings.h"
#include "framework/ui/ZyrMessageBox.h"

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
