/*
 * Turns a form's controls into comparable texts and compares two such snapshots. WalkShownValues
 * walks the content's widgets and stores one text per control id, passing the text of edits and
 * combos through WalkValueOf. That rewrites dates and numbers into one spelling, so
 * WalkDifferences can compare plain strings.
 */
#include "app/tests/walks/ShownValues.h"

#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrEditCurrency.h"
#include "framework/ui/controls/ZyrEditDate.h"
#include "framework/ui/controls/ZyrEditLong.h"
#include "framework/ui/controls/ZyrRadio.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/util/ZyrNumber.h"

#include <QCheckBox>
#include <QDate>

bool WalkShowsNumber(QWidget* control)
{
    auto* edit = dynamic_cast<CZyrEdit*>(control);
    // Tested first, so that a time edit counts as text even where IsNumeric() would say yes.
    if (!edit || dynamic_cast<CZyrEditTime*>(edit))
        return false;
    return edit->IsNumeric() || dynamic_cast<CZyrEditLong*>(edit) || dynamic_cast<CZyrEditCurrency*>(edit);
}

QString WalkValueOf(QWidget* control, const QString& text)
{
    // Blank text stays as it is, never parsed into a date or a number.
    if (text.trimmed().isEmpty())
        return text;
    // A date typed with leading zeros shows without them.
    if (dynamic_cast<CZyrEditDate*>(control)) {
        // "5.3.2024" becomes "2024-03-05"; a text that is no date is compared as typed.
        const QDate date = QDate::fromString(text.trimmed(), u"d.M.yyyy");
        return date.isValid() ? date.toString(Qt::ISODate) : text;
    }
    if (!WalkShowsNumber(control))
        return text;
    CZyrNumber number(9);
    number.ParseText(text);
    return number.GetText(true);
}

CShownValues WalkShownValues(const CZyrRecordView* form)
{
    CShownValues shown;
    for (QWidget* widget : form->GetContent()->findChildren<QWidget*>()) {
        const int id = ZyrGetControlId(widget);
        // Skips widgets without a positive id and those that the form does not return for their
        // id, so no other widget overwrites a control's entry.
        if (id <= 0 || form->GetControl(id) != widget)
            continue;
        if (const auto* radio = dynamic_cast<const CZyrRadio*>(widget)) {
            // A member radio adds no entry; the group's index comes from the radio that is not
            // one.
            if (!radio->IsMember())
                shown[id] = QString::number(radio->GetCheckedIndex());
        } else if (const auto* box = dynamic_cast<const QCheckBox*>(widget)) {
            shown[id] = QString::number(box->checkState());
        } else if (dynamic_cast<const CZyrEdit*>(widget) || dynamic_cast<const CZyrComboBox*>(widget)) {
            shown[id] = WalkValueOf(widget, ZyrGetWindowText(widget));
        }
    }
    return shown;
}

std::map<int, std::pair<QString, QString>> WalkDifferences(const CShownValues& before, const CShownValues& after)
{
    std::map<int, std::pair<QString, QString>> differences;
    // Ids found on one side only are left out: {5: "1", 7: "a"} against {5: "2", 9: "b"} gives {5:
    // ("1", "2")}.
    for (const auto& [id, value] : before) {
        const auto now = after.find(id);
        if (now != after.end() && now->second != value)
            differences[id] = {value, now->second};
    }
    return differences;
}
