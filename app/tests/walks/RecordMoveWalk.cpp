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
    if (opened) {
        const long toRecord = rows->GetKey();
        const QStringList before = row(toRecord);
        const QStringList left = row(fromRecord);
        const std::optional<CWalkChangedTables> moved =
            WalkSaveChange(form, field, u"Posun 'ř' %1"_s.arg(serial), hooks, told);
        if (!moved) {
            result.faults << u"the change after Next not saved, saved in the record moved from"_s;
            std::cout << "[ told     ] " << told.join(u" | "_s).toStdString() << "\n";
            return result;
        }
        expected[field] = WalkValueOf(form->GetControl(field), ZyrGetWindowText(form->GetControl(field)));
        if (row(toRecord) == before)
            result.faults << u"the save after Next left the record moved to as it was"_s;
        if (row(fromRecord) != left)
            result.faults << u"the save after Next changed the record moved from"_s;
        CWalkChangedTables tables = *moved;
        tables.insert(opened->begin(), opened->end());
        for (const auto& [name, counts] : tables) {
            const std::pair<int, int> afterMove = moved->contains(name) ? moved->at(name) : std::pair(0, 0);
            const std::pair<int, int> direct = opened->contains(name) ? opened->at(name) : std::pair(0, 0);
            // A save may write a row once for good (an organisation's root unit) that the later one finds.
            if (afterMove.first > direct.first || afterMove.second > direct.second)
                result.faults << u"the save after Next: %1 rows of %2 gone, %3 new, in the record before it %4 and %5"_s
                                     .arg(afterMove.first)
                                     .arg(name)
                                     .arg(afterMove.second)
                                     .arg(direct.first)
                                     .arg(direct.second);
        }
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
