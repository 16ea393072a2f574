#include "app/tests/walks/RecordMoveWalk.h"

#include "app/tests/walks/ShownValues.h"
#include "app/tests/walks/ViewWalk.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrRecordView.h"

#include <QApplication>
#include <iostream>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

SRecordMoveResult WalkRecordMove(QPointer<CZyrRecordView> form, int serial, const SFormWalkHooks& hooks)
{
    SRecordMoveResult result;
    if (!form || form->GetState() != CZyrRecordView::kBrowse || !form->IsCommandEnabled(kCmdRecordNext))
        return result;
    CZyrRecordset* rows = form->GetRecordset();
    const QString table = rows->GetTableName();
    const auto row = [&](long key) {
        return hooks.rows(u"SELECT * FROM %1 WHERE %2 = %3"_s.arg(table, rows->GetKeyColumn()).arg(key));
    };
    // The same change saved first in the record opened from the list: what a save of a record of the walk's rows
    // writes, its own row and the rows its save writes again with it.
    const std::vector<CZyrEdit*> edits = hooks.textFields(form);
    CZyrEdit* edit = edits.empty() ? nullptr : edits.front();
    const int field = edit ? ZyrGetControlId(edit) : 0;
    QStringList told;
    const std::optional<CWalkChangedTables> opened =
        edit ? WalkSaveChange(form, field, u"Přímo 'ř' %1"_s.arg(serial), hooks, told) : std::nullopt;
    if (form && form->GetState() != CZyrRecordView::kBrowse)
        hooks.cancel(form);
    if (!form || !form->IsCommandEnabled(kCmdRecordNext))
        return result;
    const long from = form->GetCurrentKey();
    const long fromRecord = rows->GetKey();
    CShownValues shownFrom = WalkShownValues(form);
    // Moves by the command: the form must show the record of the key; false when it closed or stayed.
    const auto move = [&](int command, const QString& name, long key) {
        hooks.step(name, [&] { WalkRunCommand(form, command); });
        QApplication::processEvents();
        if (!form) {
            result.faults << u"%1 closed the form"_s.arg(name);
            return false;
        }
        if (form->GetCurrentKey() != key) {
            result.faults
                << u"%1 offered, the form shows key %2, not %3"_s.arg(name).arg(form->GetCurrentKey()).arg(key);
            return false;
        }
        return true;
    };
    hooks.step(u"next record"_s, [&] { WalkRunCommand(form, kCmdRecordNext); });
    QApplication::processEvents();
    result.moved = true;
    if (!form) {
        result.faults << u"Next closed the form"_s;
        return result;
    }
    const long to = form->GetCurrentKey();
    if (to == from) {
        result.faults << u"Next offered, the form stays on its record"_s;
        return result;
    }
    CShownValues expected = WalkShownValues(form);
    const long toRecord = rows->GetKey();
    // The change saved in the record shown, which alone changes, and no more rows than the save before the moves.
    const auto saveShown = [&](const QString& name, long shown, long other, CShownValues& values) {
        const QStringList before = row(shown);
        const QStringList left = row(other);
        const std::optional<CWalkChangedTables> moved =
            WalkSaveChange(form, field, u"%1 'ř' %2"_s.arg(name).arg(serial), hooks, told);
        if (!moved) {
            result.faults << u"the change after %1 not saved"_s.arg(name);
            std::cout << "[ told     ] " << told.join(u" | "_s).toStdString() << "\n";
            if (form && form->GetState() != CZyrRecordView::kBrowse)
                hooks.cancel(form);
            return false;
        }
        values[field] = WalkValueOf(form->GetControl(field), ZyrGetWindowText(form->GetControl(field)));
        if (row(shown) == before)
            result.faults << u"the save after %1 left the record shown as it was"_s.arg(name);
        if (row(other) != left)
            result.faults << u"the save after %1 changed the record moved from"_s.arg(name);
        CWalkChangedTables tables = *moved;
        tables.insert(opened->begin(), opened->end());
        for (const auto& [table, counts] : tables) {
            const std::pair<int, int> afterMove = moved->contains(table) ? moved->at(table) : std::pair(0, 0);
            const std::pair<int, int> direct = opened->contains(table) ? opened->at(table) : std::pair(0, 0);
            // A save may write a row once for good (an organisation's root unit) that the later one finds.
            if (afterMove.first > direct.first || afterMove.second > direct.second)
                result.faults << u"the save after %1: %2 rows of %3 gone, %4 new, in the record before it %5 and %6"_s
                                     .arg(name)
                                     .arg(afterMove.first)
                                     .arg(table)
                                     .arg(afterMove.second)
                                     .arg(direct.first)
                                     .arg(direct.second);
        }
        return true;
    };
    // What the form shows after a move back to a record it showed, against what it showed there.
    const auto showsAgain = [&](const QString& name, const CShownValues& values) {
        for (const auto& [control, shown] : WalkDifferences(values, WalkShownValues(form))) {
            result.faults << u"field %1 after %2, other than the record showed"_s.arg(control).arg(name);
            std::cout << "[ moved    ] field " << control << ": " << shown.first.toStdString() << " -> "
                      << shown.second.toStdString() << "\n";
        }
    };
    if (opened) {
        // Back and forth as a user goes through the records, Previous and a save, Next and a save: each move shows
        // the record as it showed before, each save changes the record shown.
        if (!move(kCmdRecordPrev, u"Previous"_s, from))
            return result;
        showsAgain(u"Previous"_s, shownFrom);
        if (!saveShown(u"Previous"_s, fromRecord, toRecord, shownFrom) || !move(kCmdRecordNext, u"Next again"_s, to))
            return result;
        showsAgain(u"Next again"_s, expected);
        if (!saveShown(u"Next"_s, toRecord, fromRecord, expected))
            return result;
    }
    const QPointer<CZyrRecordView> reopened = hooks.reopen(form, to);
    if (!reopened)
        return result;
    for (const auto& [control, values] : WalkDifferences(expected, WalkShownValues(reopened))) {
        result.faults << u"field %1 after Next, other in the record"_s.arg(control);
        std::cout << "[ moved    ] field " << control << ": " << values.first.toStdString() << " -> "
                  << values.second.toStdString() << "\n";
    }
    return result;
}
