#pragma once

#include "framework/platform/DbException.h"

#include <QString>

// The database exception that the framework raises with a text of its own for the user.
CDBException ZyrDbError(const QString& text);
[[noreturn]] void ZyrThrowDbError(const QString& text);
// Ends an operation whose failure has been shown already (an open that failed shows its
// statement); the text, when given, is what was shown.
[[noreturn]] void ZyrThrowShownError(const QString& text = QString());

// The text that a catching layer passes on: "[Class::Method]:", a line feed and the text it
// caught, so that the message shows the chain of operations that led to the failure.
QString ZyrPrefixError(const char* where, const QString& text);
// Adds the catching layer's prefix to the exception's text, unless it has been shown already.
void ZyrPrefixError(const char* where, CDBException& e);
// What a catching layer that shows failures shows of the exception: nothing when it has been
// shown already; the catcher named when the failure came without a text; a failure of a known
// kind in the program's words (ZyrDbErrorText).
QString ZyrErrorToShow(const char* where, const CDBException& e);
