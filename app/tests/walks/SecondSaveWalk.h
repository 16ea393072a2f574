#pragma once

#include "app/tests/walks/FormWalkHooks.h"

#include <QPointer>
#include <QStringList>

class CZyrRecordView;

// What the two saves of one window found: whether both were tried, each fault seen, and the form the walk goes on
// with (the record opened again from its list).
struct SSecondSaveResult
{
    bool saved = false;
    // The rows added to the record's lists between its saves.
    int childRows = 0;
    QStringList faults;
    QPointer<CZyrRecordView> form;
};

// Two saves in the same window, as a user saves, changes and saves again without closing it: one text field of the
// record shown is changed and saved, which adds no row to another table (a lookup left alone is written nothing), then
// another (the same where the form has one) and saved again. The second save
// changes that field of that record and nothing else stored; opened again from its list, the record shows every field
// as the form showed it after the second save, both changes with them. The serial tells the texts of the changes from
// those of other walks. Where the form adds rows to lists of the record's own rows (a station's tracks and ramps), a
// row is added to each in turn, typed in the same window with a change of the record, and saved: that save writes the
// change, the row and a row of the record the new one names as new (a ramp's new track), each the record's, and a
// save after them writes its change alone.
SSecondSaveResult WalkSecondSave(QPointer<CZyrRecordView> form, int serial, const SFormWalkHooks& hooks);
