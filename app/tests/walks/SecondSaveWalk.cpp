#include "app/tests/walks/SecondSaveWalk.h"

#include "app/tests/walks/ShownValues.h"
#include "app/tests/walks/ViewWalk.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrBoundColumn.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrFieldControl.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "framework/ui/testkit/UserTyping.h"

#include <QRegularExpression>
#include <iostream>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// The table of the record's rows that the recordset lists, with the column that holds the record's key.
struct SChildTable
{
    QString table;
    QString link;
};

// The tables of the record's own rows, which the form lists beside it.
std::vector<SChildTable> ChildTables(const CZyrRecordset& record)
{
    std::vector<SChildTable> tables;
    for (const auto& child : record.GetChildren())
        tables.push_back({child->GetTableName(), child->GetLinkColumn()});
    return tables;
}

// Whether the recordset, a lookup of a child row, finds a row of the record's own (a ramp's track among the
// station's tracks): what is typed there is a row of the record typed in the same window.
bool LooksUpTheRecordsRows(const CZyrRecordset& lookup, const std::vector<SChildTable>& tables)
{
    return std::ranges::any_of(tables, [&](const SChildTable& t) { return t.table == lookup.GetTableName(); });
}

// Types a value of its type into every field of the list's new row that a user fills, and a new name into each
// field of it that names a row of the record's own: the fields typed, none where the row's first field, where the
// form puts the user for a new row, is no column of the row's own (a picture or a resource picked for a link row).
int TypeChildRow(CZyrRecordView& form, const CZyrRecordset& row, const std::vector<SChildTable>& tables, int serial)
{
    int typed = 0;
    bool first = false;
    for (CZyrEdit* edit : FindChildrenOfClass<CZyrEdit>(form.GetContent())) {
        if (ZyrGetControlId(edit) <= 0 || !edit->isEnabled() || edit->isReadOnly())
            continue;
        const CZyrBoundColumn found = ZyrFindBoundColumn(form.GetRecordset(), edit->GetColumnName());
        if (!found ||
            (found.pSet != &row && (found.pSet->GetMaster() != &row || found.pColumn->type != EZyrColumnType::Varchar ||
                                    !LooksUpTheRecordsRows(*found.pSet, tables))))
            continue;
        QString text;
        switch (found.pColumn->type) {
        case EZyrColumnType::Varchar:
            text = u"%1ř%2"_s.arg(found.pSet == &row ? u"D"_s : u"N"_s).arg(serial);
            break;
        case EZyrColumnType::Integer:
        case EZyrColumnType::Numeric:
        case EZyrColumnType::Double:
            text = QString::number(serial % 90 + 1);
            break;
        default:
            continue;
        }
        edit->setFocus();
        edit->selectAll();
        TypeKeys(edit, edit->maxLength() > 0 ? text.left(edit->maxLength()) : text);
        ++typed;
        first = first || ZyrGetControlId(edit) == row.GetCtrlId();
    }
    return first ? typed : 0;
}

// The rows of the record in each table of its own rows, by table.
std::map<QString, QString> RecordsRows(const std::vector<SChildTable>& tables, long record, const SFormWalkHooks& hooks)
{
    std::map<QString, QString> counts;
    for (const SChildTable& t : tables)
        counts[t.table] =
            hooks.rows(u"SELECT COUNT(*) FROM %1 WHERE %2 = %3"_s.arg(t.table, t.link).arg(record)).value(0);
    return counts;
}

// Whether a row beside the record, or one beside such a row (a report's part's parameter), or a lookup of one holds
// the column.
bool HeldBesideTheRecord(const CZyrRecordset& record, const QString& name)
{
    return std::ranges::any_of(record.GetSubRecords(), [&](const auto& row) {
        return ZyrFindBoundColumn(row.get(), name) || HeldBesideTheRecord(*row, name) ||
               std::ranges::any_of(row->GetLookups(),
                                   [&](const auto& lookup) { return bool(ZyrFindBoundColumn(lookup.get(), name)); });
    });
}

// Whether the field shows a column of a row beside the record or of its lookup; a field named by its column alone
// (a fixed-text combo) by a column of such a row that the record has not.
bool ShowsAChildRow(const CZyrRecordset& record, const QString& name)
{
    const CZyrBoundColumn found = ZyrFindBoundColumn(const_cast<CZyrRecordset*>(&record), name);
    for (const CZyrRecordset* set = found.pSet; set; set = set->GetMaster()) {
        if (set->IsSubRecord())
            return true;
    }
    return !found && HeldBesideTheRecord(record, name);
}

// The values without those of the fields of the rows beside the record: the window opened again shows the first row
// of each list there, the one just added only where it is first.
CShownValues WithoutChildRowFields(const CZyrRecordView& form, CShownValues shown)
{
    std::erase_if(shown, [&](const auto& value) {
        const auto* field = dynamic_cast<const CZyrFieldControl*>(form.GetControl(value.first));
        return field && ShowsAChildRow(*form.GetRecordset(), field->GetColumnName());
    });
    return shown;
}

// A save the form refused: a fault named by what it was, the boxes it showed told, and the form's edit cancelled.
void Refused(const QPointer<CZyrRecordView>& form, const QString& what, const QStringList& told,
             const SFormWalkHooks& hooks, QStringList& faults)
{
    faults << u"%1 not saved"_s.arg(what);
    std::cout << "[ told     ] " << told.join(u" | "_s).toStdString() << "\n";
    if (form && form->GetState() != CZyrRecordView::kBrowse)
        hooks.cancel(form);
}

// Types the change into the field and saves as WalkSaveChange does: a refused save, or one that writes more than the
// record's own row, is a fault named by what it is.
std::optional<CWalkChangedTables> SaveChangeAlone(const QPointer<CZyrRecordView>& form, int field, const QString& text,
                                                  const QString& what, const SFormWalkHooks& hooks, QStringList& faults)
{
    const QString table = form->GetRecordset()->GetTableName();
    QStringList told;
    std::optional<CWalkChangedTables> changed = WalkSaveChange(form, field, text, hooks, told);
    if (!changed) {
        Refused(form, what, told, hooks, faults);
        return changed;
    }
    for (const auto& [name, counts] : *changed) {
        if (name != table || counts != std::pair(1, 1))
            faults << u"%1: %2 rows of %3 gone, %4 new"_s.arg(what).arg(counts.first).arg(name).arg(counts.second);
    }
    return changed;
}

// A row added to each list of the record's own rows that the form adds to (its New, as the form's "Nová …" button
// does), typed in the same window with a change of the record's text field and saved: the save writes the change, the
// one row and a row of the record that the new row names as new, every one of them the record's; a save after them
// in the same window writes its change alone.
int SaveWithChildRows(const QPointer<CZyrRecordView>& form, int field, int serial, const SFormWalkHooks& hooks,
                      QStringList& faults)
{
    CZyrRecordset* record = form->GetRecordset();
    const QString table = record->GetTableName();
    const long key = record->GetKey();
    const std::vector<SChildTable> tables = ChildTables(*record);
    QStringList told;
    int added = 0;
    const std::vector<QPointer<CZyrListView>> lists(form->GetDetailLists().begin(), form->GetDetailLists().end());
    for (const QPointer<CZyrListView>& list : lists) {
        CZyrRecordset* row = form && list && list->IsDetailOfForm() ? list->GetMasterRecordset() : nullptr;
        if (!row || form->GetState() != CZyrRecordView::kBrowse)
            continue;
        const QString child = row->GetTableName();
        const std::map<QString, QString> before = RecordsRows(tables, key, hooks);
        hooks.step(u"new row of %1"_s.arg(child), [&] { WalkRunCommand(list, kCmdNew); });
        if (!form || form->GetState() == CZyrRecordView::kBrowse || TypeChildRow(*form, *row, tables, serial) == 0) {
            if (form && form->GetState() != CZyrRecordView::kBrowse)
                hooks.cancel(form);
            continue;
        }
        const std::optional<CWalkChangedTables> changed =
            WalkSaveChange(form, field, u"Řádek 'ř' %1 %2"_s.arg(serial).arg(++added), hooks, told);
        // A field of the row that the walk leaves empty (its station to be picked) is asked for by its name.
        static const QStringList around = ZyrUiString(kStrFieldRequired).split(u"%1"_s);
        static const QRegularExpression required(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(around.value(0)) + u".+"_s + QRegularExpression::escape(around.value(1))));
        if (!changed && told.size() == 1 && required.match(told.front()).hasMatch()) {
            if (form && form->GetState() != CZyrRecordView::kBrowse)
                hooks.cancel(form);
            --added;
            continue;
        }
        if (!changed) {
            Refused(form, u"a row of %1 added in the same window"_s.arg(child), told, hooks, faults);
            return added;
        }
        const std::map<QString, QString> after = RecordsRows(tables, key, hooks);
        std::set<QString> named;
        for (const auto& lookup : row->GetLookups())
            named.insert(lookup->GetTableName());
        for (const auto& [name, counts] : *changed) {
            // The record's change, the row, rows of the record that it names as new (a ramp's new track), and rows
            // of its own that it names (a layer file's style).
            const int records = before.contains(name) ? after.at(name).toInt() - before.at(name).toInt() : 0;
            const bool fits = name == table           ? counts == std::pair(1, 1)
                              : name == child         ? counts == std::pair(0, 1) && records == 1
                              : before.contains(name) ? counts.first == 0 && records == counts.second
                                                      : counts.first == 0 && named.contains(name);
            if (!fits)
                faults << u"the save with a row of %1 added: %2 rows of %3 gone, %4 new, %5 of them the record's"_s
                              .arg(child)
                              .arg(counts.first)
                              .arg(name)
                              .arg(counts.second)
                              .arg(records);
        }
        if (!changed->contains(child))
            faults << u"the save with a row of %1 added wrote no row of it"_s.arg(child);
    }
    if (added == 0 || !form)
        return added;
    SaveChangeAlone(form, field, u"Potom 'ř' %1"_s.arg(serial), u"the save after the rows added in the same window"_s,
                    hooks, faults);
    return added;
}

} // namespace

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
    const std::optional<CWalkChangedTables> firstChanged =
        WalkSaveChange(form, first, u"První 'ř' %1"_s.arg(serial), hooks, told);
    if (!firstChanged) {
        // The walk's rows need not make every record savable; the other walks name such a form.
        if (form && form->GetState() != CZyrRecordView::kBrowse)
            hooks.cancel(form);
        return result;
    }
    result.saved = true;
    CZyrRecordset* rows = form->GetRecordset();
    const QString table = rows->GetTableName();
    // The first save of the stored record adds no row anywhere: a lookup the user left alone is written nothing.
    for (const auto& [name, counts] : *firstChanged) {
        if (name != table && counts.second > counts.first)
            result.faults << u"the first save added %1 rows of %2"_s.arg(counts.second - counts.first).arg(name);
    }
    const long record = rows->GetKey();
    const auto* edit = dynamic_cast<const CZyrEdit*>(form->GetControl(second));
    const QString column = edit ? edit->GetColumnName() : QString();
    const auto read = [&](const QString& select) {
        return hooks.rows(u"SELECT %1 FROM %2 WHERE %3 = %4"_s.arg(select, table, rows->GetKeyColumn()).arg(record));
    };
    const QStringList before = read(u"*"_s);
    if (!SaveChangeAlone(form, second, u"Druhá 'ř' %1"_s.arg(serial), u"the second save in the same window"_s, hooks,
                         result.faults))
        return result;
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
    if (form && form->GetState() == CZyrRecordView::kBrowse)
        result.childRows = SaveWithChildRows(form, first, serial, hooks, result.faults);
    if (!form)
        return result;
    const CShownValues expected = WithoutChildRowFields(*form, WalkShownValues(form));
    result.form = hooks.reopen(form, form->GetCurrentKey());
    if (!result.form)
        return result;
    for (const auto& [control, values] :
         WalkDifferences(expected, WithoutChildRowFields(*result.form, WalkShownValues(result.form)))) {
        result.faults << u"field %1 after the second save, other in the record"_s.arg(control);
        std::cout << "[ second   ] field " << control << ": " << values.first.toStdString() << " -> "
                  << values.second.toStdString() << "\n";
    }
    return result;
}
