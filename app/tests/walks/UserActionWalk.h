#pragma once

#include "app/tests/walks/FormWalkHooks.h"

#include <QPointer>
#include <QStringList>
#include <cstdint>

class CZyrListView;
class CZyrRecordView;

// What a user's actions in one form found: how many steps were taken, and each fault seen, named by its kind alone;
// the seed, the steps up to it and the values are printed with it.
struct SUserActionsResult
{
    int steps = 0;
    QStringList faults;
};

// A user's actions in a form opened from its list, as many as steps, each chosen by the seed among those the form
// offers then: a value of a field's kind typed and saved (a valid text, a paste longer than the field, a fraction in
// a field of whole numbers, names no row holds typed into one lookup or two, a lookup emptied, the text of a sibling
// row, a value that moves the record in its list's sort), a record move, the form's New filled and saved, Delete, the
// list sorted by one of its columns, and a change undone. After each step the form shows the stored row of the key
// it shows, and a save keeps the record it saved. Nothing is stored but by a save or a delete; a save changes no row
// but the record's, its own rows' and those of the lookups typed into, and stores no row of a lookup without its
// name; a name typed new and saved is stored; a refused save changes nothing, and the save of the field mended goes
// through. Last, into each row of the record's own rows a text is typed with the field that names the row emptied: the
// save is refused naming that field, or stores a row holding the text. The texts the walk types carry the mark, which
// no other walk in the same database carries.
SUserActionsResult WalkUserActions(const QPointer<CZyrRecordView>& form, const QPointer<CZyrListView>& list,
                                   std::uint64_t seed, int mark, int steps, const SFormWalkHooks& hooks);
