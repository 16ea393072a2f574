#pragma once

#include "app/tests/walks/FormWalkHooks.h"

#include <QPointer>
#include <QStringList>
#include <vector>

class CZyrEdit;
class CZyrRecordView;

// What typing unknown names into one form's lookups found: how many fields took one and how each answered, each
// fault seen (naming the field, its values printed), and the form the walk goes on with.
struct SUnknownNameResult
{
    int typed = 0;
    int created = 0;
    int refused = 0;
    QStringList faults;
    QPointer<CZyrRecordView> form;
};

// Into every field of the form that names a row of another table (a lookup, a code list, one the form looks up by
// hand), a name that no row holds is typed and saved, one field at a time, as a user types a name the list does not
// offer. Either exactly one new row holds the name and the record links it (the record opened again from its list
// shows it), or the save is refused with the code list's message naming the field and nothing is stored, or the field
// takes no typing and says so by its name. No row is lost and no other row changed either way. The serial tells the
// names from those of other walks.
SUnknownNameResult WalkUnknownLookupNames(QPointer<CZyrRecordView> form, int serial, const SFormWalkHooks& hooks);

// The fields a user can type a name into that name a row of another table: bound to a lookup's text column, or
// looked up by the form itself.
std::vector<QPointer<CZyrEdit>> WalkLookupFields(CZyrRecordView* form);
