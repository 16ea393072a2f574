#pragma once

#include "app/tests/walks/FormWalkHooks.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class CZyrRecordView;

// What the walk of one form found: whether it moved, and each fault it saw.
struct SRecordMoveResult
{
    bool moved = false;
    QStringList faults;
};

// The form's Next where it offers it, after one text field of the record shown was changed and saved: the form shows
// another record; Previous shows the first again, a change of the same field saved there changes it alone; Next shows
// the other again, and the change saved there changes that record as the first save changed its own, the record
// moved from not at all. Opened again from its list, the record shows every field as the form showed it, with the
// change. The serial tells the texts of the changes from those of other walks.
SRecordMoveResult WalkRecordMove(QPointer<CZyrRecordView> form, int serial, const SFormWalkHooks& hooks);
