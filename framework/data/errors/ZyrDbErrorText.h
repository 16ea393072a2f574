#pragma once

#include "framework/platform/db/DbException.h"

#include <QString>

// The failures of the database that the user is told about in the program's own words, known by
// their SQLSTATE and, on SQLite, by its extended result code.
enum class EZyrDbFailure
{
    Other,
    Reference,        // a reference between tables broken, which way the database does not say
    ReferencedRow,    // a row that others refer to, deleted or changed
    MissingReference, // a row that refers to one that does not exist
    Duplicate,
    Busy, // locked by another connection
    ConnectionLost,
    NoDataSource,
};

EZyrDbFailure ZyrDbFailureOf(const CDBException& e);

// The text a user is shown for the failure: the program's message with the database's own text as
// its details (ZyrWithDetails); for a failure of no known kind its own sentences, with the trail and
// the libraries' texts as the details (ZyrFailureToShow). A referenced row names the register of the
// rows that refer to it (ZyrTableCaption): of the given table and column, else of the table the
// database's text names, if any; its details lead with that sentence. The log keeps the database's
// text where the message is shown, once.
QString ZyrDbErrorText(const CDBException& e, const QString& referringTable = QString(),
                       const QString& referringColumn = QString());
