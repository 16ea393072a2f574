/*
 * Moves whole numbers, durations and doubles between an edit's text and the variable bound to it,
 * which is reached through one untyped pointer. Exchange picks the recordset and calls a virtual
 * exchange method, which lowers a stale NULL flag, lets the DDX function move the value and then
 * runs the required check. An empty value is a marker number in the variable paired with a NULL
 * field, so both have to change together. The search condition and the required check read the
 * value through the virtual ValueText and IsEmpty, which lets each number kind reuse them by
 * overriding just those two.
 */
#include "framework/ui/controls/ZyrEditLong.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/util/NumberText.h"
#include "framework/util/TextHelpers.h"
#include "framework/util/ZyrNumber.h"

namespace {

// Doubles show with up to this many decimals unless the edit is given its own.
inline constexpr int kDoubleDecimals = 6;
// Significant digits of a double in conditions and checks.
inline constexpr int kDoubleDigits = 15;

} // namespace

// ---- Long.

CZyrEditLong::CZyrEditLong(const QString& columnName, QWidget* parent) : CZyrEdit(columnName, parent)
{
    // GetSearchCondition puts this between the column and the number without adding blanks, so the
    // operator carries its own.
    m_strOperator = QStringLiteral(" = ");
}

bool CZyrEditLong::Bind(QWidget* pParent, int nId, void* pValue, CZyrRecordset* pSet)
{
    // The pointer is taken over only after a successful Attach. It has no type check: it must
    // point to the number type that the class casts to, and must stay valid while the edit uses
    // it.
    if (Attach(pParent, nId, pSet))
        m_pValue = pValue;
    return IsAttached();
}

bool CZyrEditLong::BindValue(QWidget* pForm, int nId, void* pValue)
{
    // A free edit has no recordset. Without this flag Exchange would do nothing, because Bind gets
    // a null recordset here.
    m_bFree = true;
    return Bind(pForm, nId, pValue, nullptr);
}

bool CZyrEditLong::BindMember(QWidget* pParent, int nId, void* pMember, CZyrRecordset* pSet)
{
    // The declared column type is checked first, so a member of another type never reaches the
    // untyped pointer.
    return DeclaresColumnOf(pSet, {EZyrColumnType::Integer}) && Bind(pParent, nId, pMember, pSet);
}

void CZyrEditLong::Exchange(CDataExchange* pDX)
{
    // A free edit exchanges with a null recordset, so no NULL flag is read or written for it.
    if (m_pValue && (m_pRecordset || m_bFree))
        DoValueExchange(pDX, m_pValue, m_bFree ? nullptr : m_pRecordset);
}

void CZyrEditLong::ExchangeValue(CDataExchange* pDX, void* pValue, CZyrRecordset* pSet)
{
    DoValueExchange(pDX, pValue, pSet);
}

void CZyrEditLong::DoValueExchange(CDataExchange* pDX, void* pValue, CZyrRecordset* pSet)
{
    ApplyEditableState();
    long& value = *static_cast<long*>(pValue);
    // Code may have put a real number into the variable while its field was still flagged NULL.
    // The flag is lowered before the exchange so that the number counts: with 5 in a NULL field,
    // the field becomes not NULL and 5 is exchanged.
    if (pSet && pSet->IsFieldNull(&value) && value != kPseudoNullLong)
        pSet->SetFieldNull(&value, false);
    DDX_FieldLong(pDX, GetControlId(), value, pSet);
    if (m_bRequired)
        ValidateRequired(pDX, GetCaptionId());
    // Only a load makes the edit unmodified; a save leaves the flag as it was.
    if (!pDX->m_bSaveAndValidate)
        m_bModified = false;
}

void CZyrEditLong::ValidateRange(CDataExchange* pDX, long nMin, long nMax)
{
    // The empty value is no number and lies in no range.
    if (m_pValue && !IsEmpty() && !IsFormExchangingOneControl())
        DDV_MinMaxLong(pDX, *Value(), nMin, nMax);
}

QString CZyrEditLong::ValueText() const
{
    return IsEmpty() ? QString() : QString::number(*Value());
}

QString CZyrEditLong::GetSearchCondition()
{
    // An empty value adds no condition at all. Zero is a real value: a column X holding 0 gives "X
    // = 0" before the table prefix is applied.
    if (GetColumnName().isEmpty() || IsEmpty())
        return QString();
    return WithTablePrefix(GetColumnName() + m_strOperator + ValueText());
}

void CZyrEditLong::ClearValue()
{
    // The marker and the NULL flag are set together. With the flag alone, the next exchange would
    // find a real number in a NULL field and lower the flag again.
    if (!m_bClearable || !m_pValue)
        return;
    *Value() = kPseudoNullLong;
    SetBoundFieldNull(m_pValue, true);
}

bool CZyrEditLong::IsEmpty() const
{
    return !m_pValue || *Value() == kPseudoNullLong;
}

void CZyrEditLong::ValidateRequired(CDataExchange* pDX, int nCaptionId)
{
    // The check reads the bound variable, not the one passed to ExchangeValue, so it is left out
    // when the form exchanges a single control, possibly with another recordset. Zero arrives as
    // "0", not as an empty text.
    if (m_pValue && !IsFormExchangingOneControl())
        DDV_Required(pDX, ValueText(), nCaptionId, this);
}

// ---- Duration.

CZyrEditTime::CZyrEditTime(const QString& columnName, QWidget* parent) : CZyrEditLong(columnName, parent) {}

void CZyrEditTime::DoValueExchange(CDataExchange* pDX, void* pValue, CZyrRecordset* pSet)
{
    ApplyEditableState();
    DDX_FieldDuration(pDX, GetControlId(), *static_cast<long*>(pValue), pSet, GetCaptionId());
    if (m_bRequired)
        ValidateRequired(pDX, GetCaptionId());
    if (!pDX->m_bSaveAndValidate)
        m_bModified = false;
}

bool CZyrEditTime::CommitValue()
{
    // The base check runs first and its refusal is final; the duration is parsed only from a text
    // that passed it.
    if (!CZyrEditLong::CommitValue())
        return false;
    bool ok = false;
    const long seconds = ParseDuration(text(), &ok);
    if (!ok) {
        ShowCaptionMessage(kStrBadDuration, kStrBadDurationNoCaption);
        return false;
    }
    const QString shown = FormatDurationField(seconds);
    // The sign is judged on the formatted text, so what counts is the duration as it would be
    // shown. A refusal leaves the typed text in place, since setText comes last.
    if (!m_bAllowNegative && shown.startsWith(u'-')) {
        ZyrWarn(QStringLiteral("Nelze zadat zápornou hodnotu !"));
        return false;
    }
    setText(shown);
    return true;
}

// ---- 64-bit integer.

void CZyrEditLongLong::Exchange(CDataExchange* pDX)
{
    // Overridden together with ExchangeValue so that a 64-bit variable never reaches
    // DoValueExchange, which would treat it as a long.
    if (m_pValue && (m_pRecordset || m_bFree))
        DoLongLongExchange(pDX, static_cast<qint64*>(m_pValue), m_bFree ? nullptr : m_pRecordset);
}

void CZyrEditLongLong::ExchangeValue(CDataExchange* pDX, void* pValue, CZyrRecordset* pSet)
{
    DoLongLongExchange(pDX, static_cast<qint64*>(pValue), pSet);
}

void CZyrEditLongLong::DoLongLongExchange(CDataExchange* pDX, qint64* pValue, CZyrRecordset* pSet)
{
    ApplyEditableState();
    // The 64-bit edit shares the empty marker of the long edit, widened for the comparison, so
    // that one number cannot be stored as a real value.
    if (pSet && pSet->IsFieldNull(pValue) && *pValue != kPseudoNullLong)
        pSet->SetFieldNull(pValue, false);
    DDX_FieldLongLong(pDX, GetControlId(), *pValue, pSet);
    if (m_bRequired)
        ValidateRequired(pDX, GetCaptionId());
    if (!pDX->m_bSaveAndValidate)
        m_bModified = false;
}

void CZyrEditLongLong::ClearValue()
{
    if (!m_bClearable || !m_pValue)
        return;
    *static_cast<qint64*>(m_pValue) = kPseudoNullLong;
    SetBoundFieldNull(m_pValue, true);
}

bool CZyrEditLongLong::IsEmpty() const
{
    return !m_pValue || *static_cast<const qint64*>(m_pValue) == kPseudoNullLong;
}

QString CZyrEditLongLong::ValueText() const
{
    return IsEmpty() ? QString() : QString::number(*static_cast<const qint64*>(m_pValue));
}

// ---- Int.

void CZyrEditInt::DoValueExchange(CDataExchange* pDX, void* pValue, CZyrRecordset* pSet)
{
    ApplyEditableState();
    int& value = *static_cast<int*>(pValue);
    // Exchange and ExchangeValue of the long edit reach this method virtually, so an int needs no
    // overrides of those two, only its own cast and marker.
    if (pSet && pSet->IsFieldNull(&value) && value != kPseudoNullInt)
        pSet->SetFieldNull(&value, false);
    DDX_FieldInt(pDX, GetControlId(), value, pSet);
    if (m_bRequired)
        ValidateRequired(pDX, GetCaptionId());
    if (!pDX->m_bSaveAndValidate)
        m_bModified = false;
}

void CZyrEditInt::ValidateRange(CDataExchange* pDX, long nMin, long nMax)
{
    if (m_pValue && !IsEmpty() && !IsFormExchangingOneControl())
        DDV_MinMaxLong(pDX, *static_cast<const int*>(m_pValue), nMin, nMax);
}

void CZyrEditInt::ClearValue()
{
    // The base method must not run on an int: it would write through a long pointer and store the
    // marker of a long.
    if (!m_bClearable || !m_pValue)
        return;
    *static_cast<int*>(m_pValue) = kPseudoNullInt;
    SetBoundFieldNull(m_pValue, true);
}

bool CZyrEditInt::IsEmpty() const
{
    return !m_pValue || *static_cast<const int*>(m_pValue) == kPseudoNullInt;
}

QString CZyrEditInt::ValueText() const
{
    return IsEmpty() ? QString() : QString::number(*static_cast<const int*>(m_pValue));
}

// ---- Double.

bool CZyrEditDouble::BindMember(QWidget* pParent, int nId, void* pMember, CZyrRecordset* pSet)
{
    return DeclaresColumnOf(pSet, {EZyrColumnType::Double}) && Bind(pParent, nId, pMember, pSet);
}

void CZyrEditDouble::DoValueExchange(CDataExchange* pDX, void* pValue, CZyrRecordset* pSet)
{
    ApplyEditableState();
    double& value = *static_cast<double*>(pValue);
    // Zero decimals is a valid setting, and only a negative one means unset: -1 gives 6, while 0
    // stays 0.
    const int decimals = m_nDecimals >= 0 ? m_nDecimals : kDoubleDecimals;
    if (pSet) {
        if (pSet->IsFieldNull(&value) && value != kEmptyNumber)
            pSet->SetFieldNull(&value, false);
        DDX_FieldDoubleNumber(pDX, GetControlId(), value, pSet, decimals);
    } else {
        DDX_DoubleNumber(pDX, GetControlId(), value, decimals, true);
    }
    if (m_bRequired)
        ValidateRequired(pDX, GetCaptionId());
    if (!pDX->m_bSaveAndValidate)
        m_bModified = false;
}

void CZyrEditDouble::ValidateRange(CDataExchange* pDX, long nMin, long nMax)
{
    // The whole-number limits are converted to double, so the value keeps its fraction in the
    // comparison: 10.5 lies outside 0 to 10.
    if (m_pValue && !IsEmpty() && !IsFormExchangingOneControl())
        DDV_MinMaxDouble(pDX, *static_cast<const double*>(m_pValue), nMin, nMax);
}

void CZyrEditDouble::ClearValue()
{
    if (!m_bClearable || !m_pValue)
        return;
    *static_cast<double*>(m_pValue) = kEmptyNumber;
    SetBoundFieldNull(m_pValue, true);
}

bool CZyrEditDouble::IsEmpty() const
{
    // An exact comparison is enough here, because ClearValue stores this very constant rather than
    // a computed number.
    return !m_pValue || *static_cast<const double*>(m_pValue) == kEmptyNumber;
}

QString CZyrEditDouble::ValueText() const
{
    QString text;
    // Conditions and the required check get this plain text with up to 15 significant digits,
    // independent of the decimals shown in the edit.
    if (!IsEmpty())
        DoubleToPlainText(*static_cast<const double*>(m_pValue), kDoubleDigits, text);
    return text;
}
