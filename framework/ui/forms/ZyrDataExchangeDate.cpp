/*
 * Exchanges dates, times, durations, check boxes and long binary text between controls and their
 * values. Each routine looks up its control first, then either reads it into the value and updates
 * the field's NULL flag, or formats the value into the control. Text that cannot be parsed shows a
 * message and leaves through Fail, which throws, so the steps after it run only for accepted
 * input. Without a recordset the save direction still sets the value and just skips the flags.
 */
#include "framework/platform/db/LongBinary.h"
#include "framework/platform/db/Recordset.h"
#include "framework/platform/values/Cp1250.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/util/TextHelpers.h"
#include "framework/util/ZyrDateTime.h"

#include <QCheckBox>
#include <stdexcept>

namespace {

QCheckBox* CheckBoxOf(CDataExchange* pDX, int nId)
{
    // The cast gives null for a control of another class as well as for a null pointer, so both
    // end in the exception that names the id.
    auto* check = dynamic_cast<QCheckBox*>(pDX->PrepareCtrl(nId));
    if (!check)
        throw std::logic_error("control " + std::to_string(nId) + " is no check box");
    return check;
}

int CheckStateOf(const QCheckBox* check)
{
    switch (check->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void SetCheckState(QCheckBox* check, int state)
{
    check->setCheckState(state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

} // namespace

void DDX_FieldDateTime(CDataExchange* pDX, int nId, CZyrDateTime& value, CRecordset* pSet, int nCaptionId,
                       bool bDateOnly, bool bTimeOnly)
{
    QWidget* control = pDX->PrepareCtrl(nId);
    if (pDX->m_bSaveAndValidate) {
        // Parsed into a copy: a refused text leaves the value as it was.
        CZyrDateTime parsed = value;
        if (parsed.ParseText(ZyrGetWindowText(control), bDateOnly, bTimeOnly)) {
            // The recordset is told about the field by the address of value, so the result is
            // copied back into the bound member before the flag is cleared.
            value = parsed;
            if (pSet)
                pSet->SetFieldNull(&value, false);
            return;
        }
        // Only text with something in it is refused here; blank text that did not parse means the
        // user cleared the control.
        if (!ZyrGetWindowText(control).trimmed().isEmpty()) {
            ZyrWarnFieldValue(kStrBadDate, kStrBadDateNoCaption, nCaptionId, control);
            pDX->Fail();
        }
        // An empty control clears only its own part, so that a date edit and a time edit can
        // share one column.
        if (bDateOnly && value.GetStatus() == COleDateTime::valid && !value.IsTimeZero()) {
            // Clearing the date of 3 May 2024 14:30 leaves 30 December 1899 14:30, the zero day of
            // COleDateTime with the time kept. The field still holds a value, so its NULL flag
            // stays untouched.
            value = CZyrDateTime(1899, 12, 30, value.GetHour(), value.GetMinute(), value.GetSecond());
            return;
        }
        if (bTimeOnly && value.GetStatus() == COleDateTime::valid && !value.IsMaxDate()) {
            // The reverse case: clearing the time of 3 May 2024 14:30 leaves 3 May 2024 at
            // midnight.
            value = CZyrDateTime(value.GetYear(), value.GetMonth(), value.GetDay());
            return;
        }
        // Reached when no other part remains to be kept, or when the control covers both date and
        // time.
        value = CZyrDateTime::NullDate();
        if (pSet)
            pSet->SetFieldNull(&value, true);
        return;
    }
    // The placeholder check comes before any formatting, so a null date never reaches the calls
    // below that take the value apart.
    if (ZyrShowPlaceholder(control, pSet, value.IsNullDate()))
        return;
    if (bDateOnly) {
        const CZyrDateTime date(value.GetYear(), value.GetMonth(), value.GetDay());
        ZyrSetWindowText(control, date.Format(true, false, QString()));
    } else if (bTimeOnly) {
        ZyrSetWindowText(control, value.FormatTimeField());
    } else {
        ZyrSetWindowText(control, value.Format());
    }
}

void DDX_FieldDuration(CDataExchange* pDX, int nId, long& seconds, CRecordset* pSet, int nCaptionId)
{
    QWidget* control = pDX->PrepareCtrl(nId);
    if (!pDX->m_bSaveAndValidate) {
        // The empty flag is passed as false, so an unset duration gets no placeholder and goes to
        // FormatDurationField like any other number.
        if (!ZyrShowPlaceholder(control, pSet, false))
            ZyrSetWindowText(control, FormatDurationField(seconds));
        return;
    }
    bool ok = false;
    seconds = ParseDuration(ZyrGetWindowText(control), &ok);
    if (!ok) {
        ZyrWarnFieldValue(kStrBadDuration, kStrBadDurationNoCaption, nCaptionId, control);
        pDX->Fail();
    }
    // The parser reports an unset duration as the pseudo-NULL number, which is turned into the
    // field's NULL flag here.
    if (pSet)
        pSet->SetFieldNull(&seconds, seconds == kPseudoNullLong);
}

void DDX_Duration(CDataExchange* pDX, int nId, long& seconds, int nCaptionId)
{
    DDX_FieldDuration(pDX, nId, seconds, nullptr, nCaptionId);
}

void DDX_CheckAN(CDataExchange* pDX, int nId, QString& value)
{
    QCheckBox* check = CheckBoxOf(pDX, nId);
    if (pDX->m_bSaveAndValidate) {
        const int state = CheckStateOf(check);
        value = state == 0 ? QStringLiteral("N") : state == 1 ? QStringLiteral("A") : QString();
    } else {
        // Any text other than "N" or "A" shows as indeterminate, and saving that state gives the
        // empty text back.
        SetCheckState(check, value == u"N" ? 0 : value == u"A" ? 1 : 2);
    }
}

void DDX_FieldCheckAN(CDataExchange* pDX, int nId, QString& value, CRecordset* pSet)
{
    QCheckBox* check = CheckBoxOf(pDX, nId);
    if (pDX->m_bSaveAndValidate) {
        // Every column counts as nullable: an indeterminate box stores NULL.
        const int state = CheckStateOf(check);
        value = state == 0 ? QStringLiteral("N") : state == 1 ? QStringLiteral("A") : QString();
        if (pSet)
            pSet->SetFieldNull(&value, value.isEmpty());
        return;
    }
    // Loading can change the value itself: with no open recordset or an empty value, a two-state
    // box gets "N", since it has no state for NULL, while a tristate box gets the empty text and
    // shows indeterminate.
    if (!pSet || !pSet->IsOpen() || value.isEmpty())
        value = check->isTristate() ? QString() : QStringLiteral("N");
    SetCheckState(check, value == u"A" ? 1 : value == u"N" ? 0 : 2);
}

void DDX_FieldLongBinaryText(CDataExchange* pDX, int nId, CLongBinary& value, CRecordset* pSet)
{
    QWidget* control = pDX->PrepareCtrl(nId);
    if (pDX->m_bSaveAndValidate) {
        SetLongBinaryFromString(ZyrGetWindowText(control), value, pSet);
        return;
    }
    QString text;
    GetLongBinaryText(value, text);
    ZyrSetWindowText(control, text);
}

void SetLongBinaryFromString(const QString& text, CLongBinary& value, CRecordset* pSet)
{
    // The bytes are replaced even without a recordset; only the field flags depend on one.
    value.SetData(Cp1250::Encode(text));
    if (!pSet)
        return;
    if (value.GetLength() == 0) {
        pSet->SetFieldNull(&value, true);
    } else {
        pSet->SetFieldNull(&value, false);
        pSet->SetFieldDirty(&value, true);
    }
}

void GetLongBinaryText(const CLongBinary& value, QString& text)
{
    text = Cp1250::Decode(value.GetData());
}
