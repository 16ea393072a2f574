#pragma once

#include "framework/platform/db/DbException.h"

#include <QString>

// The database exception that the framework raises with a text of its own for the user.
CDBException ZyrDbError(const QString& text);

// A save refused by what a field holds or lacks: the form that shows the member puts the focus into its field.
class CZyrFieldRefusal : public CDBException
{
public:
    CZyrFieldRefusal(const QString& text, const void* member);

    const void* m_pMember;
};

// A save refused because a field that identifies a row is empty ("Pole "…" není vyplněné !" naming it by its caption).
class CZyrFieldRequired : public CZyrFieldRefusal
{
public:
    CZyrFieldRequired(const QString& caption, const void* member);
};

// A save refused because a lookup that only finds its rows holds a value the user typed that no row holds (its text
// says that the table's code list takes no row from here): the form tells it as its field's check of the code list
// does.
class CZyrNotInCodeList : public CZyrFieldRefusal
{
public:
    using CZyrFieldRefusal::CZyrFieldRefusal;
};

// Throws ZyrDbError of the text. An empty text is the caller's fault, which would leave the user a failure without a
// reason: the internal error "Interní chyba: chyba databáze bez popisu" is thrown instead.
[[noreturn]] void ZyrThrowDbError(const QString& text);
// Ends an operation that the user cancelled, with the program's one text for it.
[[noreturn]] void ZyrThrowUserAbort();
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
// Shows a failure that the user waits on (a list, a tree, a wizard page that offers what was read) in one message
// through the message service, which logs it: what failed, a colon and the error's text. A failure shown already (an
// open's, thrown by OpenOrThrow) shows nothing more.
void ZyrShowDbFailure(const QString& what, const CDBException& e);
