#include "app/tests/walks/SecondSaveWalk.h"

#include "app/tests/walks/ShownValues.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/forms/ZyrRecordView.h"

#include <iostream>

using namespace Qt::StringLiterals;

SSecondSaveResult WalkSecondSave(QPointer<CZyrRecordView> form, int serial, const SFormWalkHooks& hooks)
{
    SSecondSaveResult result;
    result.form = form;
    if (!form || form->GetState() != CZyrRecordView::kBrowse)
        return result;
    const std::vector<CZyrEdit*> edits = hooks.textFields(form);
    if (edits.empty())
        return result;
    const int first = ZyrGetControlId(edits.front());
    const int second = ZyrGetControlId(edits.size() > 1 ? edits[1] : edits.front());
    QStringList told;
    if (!WalkSaveChange(form, first, u"První 'ř' %1"_s.arg(serial), hooks, told)) {
        // The walk's rows need not make every record savable; the other walks name such a form.
        if (form && form->GetState() != CZyrRecordView::kBrowse)
            hooks.cancel(form);
        return result;
    }
    result.saved = true;
    CZyrRecordset* rows = form->GetRecordset();
    const QString table = rows->GetTableName();
    const long record = rows->GetKey();
    const auto* edit = dynamic_cast<const CZyrEdit*>(form->GetControl(second));
    const QString column = edit ? edit->GetColumnName() : QString();
    const auto read = [&](const QString& select) {
        return hooks.rows(u"SELECT %1 FROM %2 WHERE %3 = %4"_s.arg(select, table, rows->GetKeyColumn()).arg(record));
    };
    const QStringList before = read(u"*"_s);
    const std::optional<CWalkChangedTables> changed =
        WalkSaveChange(form, second, u"Druhá 'ř' %1"_s.arg(serial), hooks, told);
    if (!changed) {
        result.faults << u"the second save in the same window not saved"_s;
        std::cout << "[ told     ] " << told.join(u" | "_s).toStdString() << "\n";
        if (form && form->GetState() != CZyrRecordView::kBrowse)
            hooks.cancel(form);
        return result;
    }
    // Only the record's own row, and of it only the changed field (its write time aside).
    for (const auto& [name, counts] : *changed) {
        if (name != table || counts != std::pair(1, 1))
            result.faults
                << u"the second save: %1 rows of %2 gone, %3 new"_s.arg(counts.first).arg(name).arg(counts.second);
    }
    const QStringList after = read(u"*"_s);
    const QStringList was = WalkWithoutWriteTimes(before.value(0)).split(u'|');
    const QStringList now = WalkWithoutWriteTimes(after.value(0)).split(u'|');
    int columns = was.size() == now.size() ? 0 : -1;
    for (qsizetype c = 0; columns >= 0 && c < was.size(); ++c)
        columns += was[c] != now[c] ? 1 : 0;
    if (before.size() != 1 || after.size() != 1 || columns != 1)
        result.faults << u"the second save changed %1 columns of the record, not its one field"_s.arg(columns);
    const QString shown = form && form->GetControl(second) ? ZyrGetWindowText(form->GetControl(second)) : QString();
    if (column.isEmpty() || read(column) != QStringList{shown}) {
        result.faults << u"the second save did not store what its field shows"_s;
        std::cout << "[ second   ] " << shown.toStdString() << " -> " << read(column).join(u" | "_s).toStdString()
                  << "\n";
    }
    const CShownValues expected = WalkShownValues(form);
    result.form = hooks.reopen(form, form->GetCurrentKey());
    if (!result.form)
        return result;
    for (const auto& [control, values] : WalkDifferences(expected, WalkShownValues(result.form))) {
        result.faults << u"field %1 after the second save, other in the record"_s.arg(control);
        std::cout << "[ second   ] field " << control << ": " << values.first.toStdString() << " -> "
                  << values.second.toStdString() << "\n";
    }
    return result;
}
