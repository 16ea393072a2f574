#pragma once

#include <QString>

class CQelEdit;

// The check of a code typed into a field bound to a code list that marks cancelled rows: the
// row of the field's node (or of no node) with that code is looked up in the field's own code
// list, and a row marked cancelled ("A" in JeZruseno; with bExactA only that one-character text)
// is refused with its message. An empty text, a missing row and a list that cannot be opened
// accept the value.
bool QelAcceptNotCancelled(CQelEdit& edit, const QString& column, bool bExactA);
