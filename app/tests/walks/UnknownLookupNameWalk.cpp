#include "app/tests/walks/UnknownLookupNameWalk.h"

#include "app/tests/walks/LookupsKeptByHand.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrBoundColumn.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrEditDate.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrRecordView.h"

#include <QTest>
#include <iostream>
#include <map>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

std::vector<QPointer<CZyrEdit>> WalkLookupFields(CZyrRecordView* form)
{
    const std::set<QWidget*> keptByHand = WalkLookupsKeptByHand(form);
    CZyrRecordset* own = form->GetRecordset();
    std::vector<QPointer<CZyrEdit>> fields;
    for (QWidget* widget : form->GetContent()->findChildren<QWidget*>()) {
        auto* edit = dynamic_cast<CZyrEdit*>(widget);
        if (!edit || ZyrGetControlId(edit) <= 0 || form->GetControl(ZyrGetControlId(edit)) != edit ||
            !edit->isVisibleTo(form) || !edit->isEnabled() || edit->isReadOnly() || edit->IsNumeric() ||
            edit->TakesOnlyNumbers() || dynamic_cast<CZyrEditDate*>(edit))
            continue;
        const CZyrBoundColumn found = ZyrFindBoundColumn(own, edit->GetColumnName());
        CZyrRecordset* bound = found ? found.pSet : edit->GetRecordset();
        // A row the record owns (an address, a connection) is no list to choose from.
        const bool lookup = bound && bound != own && (bound->GetFkMember() || bound->GetFkTextMember()) &&
                            !bound->IsLookupOwned() && (!found || found.pColumn->type == EZyrColumnType::Varchar);
        if (keptByHand.contains(widget) || lookup)
            fields.emplace_back(edit);
    }
    return fields;
}

SUnknownNameResult WalkUnknownLookupNames(QPointer<CZyrRecordView> form, int serial, const SFormWalkHooks& hooks)
{
    SUnknownNameResult result;
    result.form = form;
    if (!form || form->GetState() != CZyrRecordView::kBrowse)
        return result;
    const auto fault = [&](int field, const QString& what, const QString& values) {
        result.faults << u"field %1: %2"_s.arg(field).arg(what);
        std::cout << "[ unknown  ] field " << field << " " << what.toStdString() << ": " << values.toStdString()
                  << "\n";
    };
    // The last name created through each lookup, which the record must link (a later one replaces an earlier link).
    std::map<const void*, std::pair<int, QString>> linked;
    const std::vector<QPointer<CZyrEdit>> fields = WalkLookupFields(form);
    if (fields.empty())
        return result;
    // What the last field's turn left stored, which the next one starts from.
    std::map<QString, std::multiset<QString>> before = hooks.digest();
    // The rows each turn changed, the digest it ends with taken as the next one's start.
    const auto changed = [&] {
        std::map<QString, std::multiset<QString>> after = hooks.digest();
        const std::map<QString, SWalkTableRows> changes = WalkTableChanges(before, after);
        before = std::move(after);
        return changes;
    };
    for (size_t n = 0; n < fields.size() && form && form->GetState() == CZyrRecordView::kBrowse; ++n) {
        const QPointer<CZyrEdit> edit = fields[n];
        // Leaving a field before may have made this one read only, as a user finds it.
        if (!edit || !edit->isVisibleTo(form) || !edit->isEnabled() || edit->isReadOnly())
            continue;
        const int field = ZyrGetControlId(edit);
        const QString name = u"Neznámý %1-%2 'ň'"_s.arg(serial).arg(n + 1);
        const QString typed = edit->maxLength() > 0 ? name.left(edit->maxLength()) : name;
        // The name without its quote, which the kinds write into a row's text each in its own way.
        const QString marker = typed.section(u'\'', 0, 0);
        ++result.typed;
        edit->setFocus();
        edit->selectAll();
        hooks.told();
        // All but the last letter put in at once, the last typed, as a paste and a key would.
        ZyrSetWindowText(edit, typed.chopped(1));
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, typed.right(1));
        if (form && edit && ZyrGetWindowText(edit) != typed) {
            // A field that takes no typing here (fixed once the record is stored) says so by its name as it refuses.
            ++result.refused;
            // Each key typed meets the same box, which a user sees once.
            QStringList told = hooks.told();
            told.removeDuplicates();
            if (told.size() != 1 || !told.front().contains(ZyrFieldName(edit)))
                fault(field, u"an unknown name refused at input without naming the field"_s, told.join(u" | "_s));
            if (form->GetState() != CZyrRecordView::kBrowse)
                hooks.cancel(form);
            if (!form || form->GetState() != CZyrRecordView::kBrowse)
                break;
            if (const std::map<QString, SWalkTableRows> changes = changed(); !changes.empty())
                fault(field, u"an unknown name refused at input, rows stored all the same"_s,
                      WalkDescribedChanges(changes));
            continue;
        }
        hooks.told();
        hooks.saveAnsweringYes(form);
        const QStringList told = hooks.told();
        if (!form || !edit) {
            fault(field, u"the save of an unknown name closed the form"_s, told.join(u" | "_s));
            break;
        }
        if (form->GetState() != CZyrRecordView::kBrowse) {
            ++result.refused;
            const QString expected = ZyrUiFormatString(kStrNotInCodeList, ZyrFieldName(edit), typed);
            if (told != QStringList{expected})
                fault(field, u"an unknown name refused without the code list's message naming the field"_s,
                      u"expected "_s + expected + u", told: "_s + told.join(u" | "_s));
            hooks.cancel(form);
            if (!form || form->GetState() != CZyrRecordView::kBrowse)
                break;
            const std::map<QString, SWalkTableRows> changes = changed();
            if (!changes.empty())
                fault(field, u"an unknown name refused, rows stored all the same"_s, WalkDescribedChanges(changes));
            continue;
        }
        const std::map<QString, SWalkTableRows> changes = changed();
        QStringList holders;
        for (const auto& [table, rows] : changes) {
            for (const QString& row : rows.added) {
                if (rows.added.size() > rows.gone.size() && row.contains(marker, Qt::CaseInsensitive))
                    holders << table;
            }
        }
        if (holders.size() != 1) {
            fault(field,
                  holders.isEmpty() ? u"an unknown name saved without a new row that holds it"_s
                                    : u"an unknown name saved in several new rows"_s,
                  told.join(u" | "_s) + u" / "_s + WalkDescribedChanges(changes));
            continue;
        }
        ++result.created;
        for (const auto& [table, rows] : changes) {
            const bool lookup = table == holders.front();
            if (lookup && !rows.gone.empty())
                fault(field, u"the lookup's table changed beside the new row"_s, WalkDescribedChanges(changes));
            else if (!lookup && rows.gone.size() > rows.added.size())
                fault(field, u"rows of %1 lost by the save of a new name"_s.arg(table), WalkDescribedChanges(changes));
            else if (!lookup && rows.added.size() > 1)
                fault(field, u"rows of %1 changed beside the new name's link"_s.arg(table),
                      WalkDescribedChanges(changes));
        }
        const CZyrRecordset* lookup = edit->GetRecordset();
        linked[lookup ? static_cast<const void*>(lookup) : edit.data()] = {field, typed};
    }
    if (!form || form->GetState() != CZyrRecordView::kBrowse || linked.empty())
        return result;
    // The record links each new row: opened again from its list, its field shows the name.
    result.form = hooks.reopen(form, form->GetCurrentKey());
    for (const auto& [lookup, shown] : linked) {
        QWidget* control = result.form ? result.form->GetControl(shown.first) : nullptr;
        const QString now = control ? ZyrGetWindowText(control) : QString();
        if (result.form && now != shown.second)
            fault(shown.first, u"the new row not linked by the record"_s, shown.second + u" -> "_s + now);
    }
    return result;
}
