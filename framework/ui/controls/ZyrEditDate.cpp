/*
 * Edits a date, a time or both, bound to a CZyrDateTime. ZyrCommitDateText turns typed text into
 * its normal form or shows a message, and CommitValue puts that form back into the edit. The bound
 * value is handled separately by DoDateExchange, and the tests for empty and the search condition
 * read that value rather than the text. The flags for date only and time only steer parsing,
 * formatting and the required check.
 */
#include "framework/ui/controls/ZyrEditDate.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/util/ZyrDateTime.h"

#include <cmath>

namespace {

// Half a second in days: values closer than that to the empty date count as empty.
inline constexpr double kHalfSecond = 5.787037037037037e-6;

} // namespace

// Leaves shown untouched on failure, so the caller must look at the result first. The edit's own
// text is only read here.
bool ZyrCommitDateText(CZyrEdit& edit, bool bDateOnly, bool bTimeOnly, bool bHideSeconds, int nFixedYear,
                       QString& shown)
{
    const QString typed = edit.text();
    CZyrDateTime value;
    bool parsed = value.ParseText(typed, bDateOnly, bTimeOnly);
    // The year typed is overridden and the result checked again: 29 February typed for a fixed
    // year 2023 is no valid date and ends in the message below.
    if (parsed && nFixedYear > 0) {
        value = CZyrDateTime(nFixedYear, value.GetMonth(), value.GetDay(), value.GetHour(), value.GetMinute(),
                             value.GetSecond());
        parsed = value.GetStatus() == COleDateTime::valid;
    }
    if (!parsed) {
        // Blank text is accepted as no value, with an empty string to show.
        if (typed.trimmed().isEmpty()) {
            shown = QString();
            return true;
        }
        edit.ShowCaptionMessage(bTimeOnly ? kStrBadTime : kStrBadDate,
                                bTimeOnly ? kStrBadTimeNoCaption : kStrBadDateNoCaption);
        return false;
    }
    // Drops the part the edit does not show. A time is placed on 30 December 1899, day zero of OLE
    // dates, so 12:00 becomes 0.5.
    if (bDateOnly)
        value = CZyrDateTime(value.GetYear(), value.GetMonth(), value.GetDay());
    else if (bTimeOnly)
        value = CZyrDateTime(1899, 12, 30, value.GetHour(), value.GetMinute(), value.GetSecond());
    // Set after the steps above, since they replace value as a whole.
    value.SetHideSeconds(bHideSeconds ? 1 : 0);
    shown = bTimeOnly ? value.FormatTimeField() : value.Format(bDateOnly, bTimeOnly);
    return true;
}

CZyrEditDate::CZyrEditDate(const QString& columnName, QWidget* parent) : CZyrEdit(columnName, parent)
{
    m_strOperator = QStringLiteral(" = ");
}

CZyrDateTime* CZyrEditDate::Value() const
{
    return static_cast<CZyrDateTime*>(m_pValue);
}

bool CZyrEditDate::Bind(QWidget* pParent, int nId, CZyrDateTime* pValue, CZyrRecordset* pSet, int nFixedYear)
{
    // 0 means no fixed year given and keeps one set earlier.
    if (nFixedYear != 0)
        m_nFixedYear = nFixedYear;
    // Once free, the edit stays free, even if a later call brings a recordset.
    m_bFree = m_bFree || !pSet;
    // The value pointer is taken over only when attaching succeeds.
    if (Attach(pParent, nId, pSet))
        m_pValue = pValue;
    return IsAttached();
}

bool CZyrEditDate::BindMember(QWidget* pParent, int nId, void* pMember, CZyrRecordset* pSet)
{
    return DeclaresColumnOf(pSet, {EZyrColumnType::Timestamp}) &&
           Bind(pParent, nId, static_cast<CZyrDateTime*>(pMember), pSet);
}

void CZyrEditDate::Exchange(CDataExchange* pDX)
{
    if (!m_pValue)
        return;
    // The flag lives in the value, so it is renewed before the value is exchanged.
    Value()->SetHideSeconds(m_bHideSeconds ? 1 : 0);
    DoDateExchange(pDX, Value(), m_bFree ? nullptr : m_pRecordset);
}

void CZyrEditDate::ExchangeValue(CDataExchange* pDX, void* pValue, CZyrRecordset* pSet)
{
    DoDateExchange(pDX, static_cast<CZyrDateTime*>(pValue), pSet);
}

void CZyrEditDate::DoDateExchange(CDataExchange* pDX, CZyrDateTime* pValue, CZyrRecordset* pSet)
{
    ApplyEditableState();
    DDX_FieldDateTime(pDX, GetControlId(), *pValue, pSet, GetCaptionId(), m_bDateOnly, m_bTimeOnly);
    if (m_bRequired)
        ValidateRequired(pDX, GetCaptionId());
    if (!pDX->m_bSaveAndValidate)
        m_bModified = false;
}

bool CZyrEditDate::CommitValue()
{
    QString shown;
    if (!ZyrCommitDateText(*this, m_bDateOnly, m_bTimeOnly, m_bHideSeconds, m_nFixedYear, shown))
        return false;
    // Blank text stays as typed, while anything else is replaced by its normal form.
    if (!text().trimmed().isEmpty())
        setText(shown);
    // Fills linked edits that are still empty with the same text, after the reformatting so that
    // they get the normal form. Only their text is set here, not their bound values.
    for (CZyrEditDate* sibling : m_siblingDates) {
        if (sibling->IsAttached() && sibling->text().isEmpty())
            sibling->setText(text());
    }
    return true;
}

bool CZyrEditDate::IsEmpty() const
{
    return !m_pValue || Value()->IsNullDate();
}

// Skipped while the form exchanges a single control. In a time edit midnight alone is not missing:
// a zero time counts as empty only if the text is empty too, so a typed 00:00 passes.
void CZyrEditDate::ValidateRequired(CDataExchange* pDX, int nCaptionId)
{
    if (!m_pValue || IsFormExchangingOneControl())
        return;
    const CZyrDateTime& value = *Value();
    bool empty = value.IsNullDate();
    if (m_bDateOnly)
        empty = value.IsMaxDate();
    else if (m_bTimeOnly)
        empty = value.IsTimeZero() && text().isEmpty();
    // The check works on text, so a missing value is handed over as an empty string.
    DDV_Required(pDX, empty ? QString() : value.Format(m_bDateOnly, m_bTimeOnly), nCaptionId, this);
}

void CZyrEditDate::ClearValue()
{
    if (!m_bClearable || !m_pValue)
        return;
    *Value() = CZyrDateTime::NullDate();
    // Resetting the value is not enough: the bound field is marked null as well.
    SetBoundFieldNull(m_pValue, true);
}

QString CZyrEditDate::GetSearchCondition()
{
    // Dates are floating point days, so the empty date is recognised by distance instead of
    // equality: 0.2 seconds off is about 2.3e-6 days, below the bound, and gives no condition.
    if (GetColumnName().isEmpty() || !m_pValue || Value()->GetStatus() != COleDateTime::valid ||
        std::abs(DATE(*Value()) - DATE(CZyrDateTime::NullDate())) < kHalfSecond)
        return QString();
    return WithTablePrefix(GetColumnName() + m_strOperator + Value()->GetSqlDate());
}

CZyrEditDateDateOnly::CZyrEditDateDateOnly(const QString& columnName, QWidget* parent)
    : CZyrEditDate(columnName, parent)
{
    // Set after the base constructor; the shared code of CZyrEditDate reads the flag at each
    // commit and exchange.
    m_bDateOnly = true;
}

CZyrEditDateTimeOnly::CZyrEditDateTimeOnly(const QString& columnName, QWidget* parent)
    : CZyrEditDate(columnName, parent)
{
    m_bTimeOnly = true;
}
