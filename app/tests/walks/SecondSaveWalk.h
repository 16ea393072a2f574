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
    QStringList faults;
    QPointer<CZyrRecordView> form;
};

// Two saves in the same window, as a user saves, changes and saves again without closing it: one text field of the
// record shown is changed and saved, then another (the same where the form has one) and saved again. The second save
// changes that field of that record and nothing else stored; opened again from its list, the record shows every field
// as the form showed it after the second save, both changes with them. The serial tells the texts of the changes from
// those of other walks.
SSecondSaveResult WalkSecondSave(QPointer<CZyrRecordView> form, int serial, const SFormWalkHooks& hooks);
