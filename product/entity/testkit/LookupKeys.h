#pragma once

#include <QList>

class CZyrBoundEdit;

// The keys of the rows a bound edit's code-list check finds for its typed text, sorted: the edit's
// condition on a clone of its recordset that the edit prepared, opened as the check opens it.
QList<long> LookupKeys(CZyrBoundEdit& edit);
