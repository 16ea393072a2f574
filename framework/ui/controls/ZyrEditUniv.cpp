/*
 * Lets one edit serve a text, a number, a date or a flag by pointing m_pValue at one of four
 * separately bound variables. Bind stores all of them and starts with text; SetValueType moves the
 * pointer and sets the edit up again. Exchange, commit and checks then branch on the kind: dates
 * have their own path, while the other kinds are exchanged as strings.
 */
#include "framework/ui/controls/ZyrEditUniv.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/controls/ZyrEditDate.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/util/ZyrDateTime.h"

CZyrEditUniv::CZyrEditUniv(const QString& columnName, QWidget* parent) : CZyrEdit(columnName, parent) {}

bool CZyrEditUniv::Bind(QWidget* pParent, int nId, QString* pText, QString* pNumber, CZyrRecordset* pSet)
{
    return Bind(pParent, nId, pText, pNumber, nullptr, nullptr, pSet);
}

bool CZyrEditUniv::Bind(QWidget* pParent, int nId, QString* pText, QString* pNumber, CZyrDateTime* pDate, QString* pAN,
                        CZyrRecordset* pSet)
{
    // The variables and the kind are set before Attach, so that any virtual call made while
    // attaching already sees the text kind.
    m_pText = pText;
    m_pNumber = pNumber;
    m_pDate = pDate;
    m_pAN = pAN;
    m_nValueType = kText;
    // Binding without a recordset makes the edit free, and a later Bind with one does not undo
    // that.
    m_bFree = m_bFree || !pSet;
    if (Attach(pParent, nId, pSet))
        m_pValue = m_pText;
    return IsAttached();
}

void CZyrEditUniv::SetValueType(int nKind)
{
    m_nValueType = nKind;
    switch (nKind) {
    case kNumber:
        // A kind whose variable was not bound leaves m_pValue null, and Exchange then does
        // nothing.
        m_pValue = m_pNumber;
        break;
    case kDate:
        m_pValue = m_pDate;
        break;
    case kAN:
        m_pValue = m_pAN;
        break;
    default:
        m_pValue = m_pText;
        break;
    }
    // The type and decimals found for the former column must not carry over to the new one, so
    // they are reset before OnAttached runs again.
    m_nFieldType = -1;
    m_nDecimals = -1;
    if (IsAttached())
        OnAttached();
}

QString CZyrEditUniv::GetColumnName() const
{
    switch (m_nValueType) {
    case kNumber:
        return m_strNumberColumn;
    case kDate:
        return m_strDateColumn;
    default:
        return m_strTextColumn;
    }
}

void CZyrEditUniv::Exchange(CDataExchange* pDX)
{
    if (m_pValue && (m_pRecordset || m_bFree))
        ExchangeValue(pDX, m_pValue, m_bFree ? nullptr : m_pRecordset);
}

void CZyrEditUniv::ExchangeValue(CDataExchange* pDX, void* pValue, CZyrRecordset* pSet)
{
    if (m_nValueType == kDate)
        DoDateExchange(pDX, static_cast<CZyrDateTime*>(pValue), pSet);
    else
        DoFieldExchange(pDX, static_cast<QString*>(pValue), pSet);
}

void CZyrEditUniv::DoDateExchange(CDataExchange* pDX, CZyrDateTime* pValue, CZyrRecordset* pSet)
{
    ApplyEditableState();
    DDX_FieldDateTime(pDX, GetControlId(), *pValue, pSet, GetCaptionId(), true, false);
    if (m_bRequired)
        ValidateRequired(pDX, GetCaptionId());
    if (!pDX->m_bSaveAndValidate)
        m_bModified = false;
}

bool CZyrEditUniv::CommitValue()
{
    switch (m_nValueType) {
    case kDate:
        return CommitDate();
    case kAN:
        return ValidateAN();
    default:
        return CZyrEdit::CommitValue();
    }
}

bool CZyrEditUniv::CommitDate()
{
    QString shown;
    if (!ZyrCommitDateText(*this, true, false, false, 0, shown))
        return false;
    // A blank text is accepted and left as it is; only a typed date is replaced by its reformatted
    // form.
    if (!text().trimmed().isEmpty())
        setText(shown);
    return true;
}

bool CZyrEditUniv::ValidateAN()
{
    const QString typed = text();
    // The comparison is exact: "a" becomes "A", but "A" followed by a blank is refused.
    if (typed.isEmpty() || typed == u"A" || typed == u"N")
        return true;
    if (typed == u"a" || typed == u"n") {
        setText(typed.toUpper());
        return true;
    }
    ZyrWarn(QStringLiteral("Zvolte 'A' nebo 'N'!"));
    return false;
}

bool CZyrEditUniv::IsEmpty() const
{
    if (m_nValueType == kDate)
        return !m_pDate || m_pDate->IsNullDate();
    return CZyrEdit::IsEmpty();
}

void CZyrEditUniv::ValidateRequired(CDataExchange* pDX, int nCaptionId)
{
    if (m_nValueType != kDate) {
        CZyrEdit::ValidateRequired(pDX, nCaptionId);
        return;
    }
    // The maximum date stands for no date and is passed as an empty text, because its formatted
    // form would look like a filled value.
    if (m_pDate && !IsFormExchangingOneControl())
        DDV_Required(pDX, m_pDate->IsMaxDate() ? QString() : m_pDate->Format(true), nCaptionId, this);
}

QString CZyrEditUniv::GetSearchCondition()
{
    if (m_nValueType != kDate)
        return CZyrEdit::GetSearchCondition();
    if (GetColumnName().isEmpty() || IsEmpty())
        return QString();
    // m_pDate cannot be null here, since IsEmpty reports a missing date variable as empty.
    return WithTablePrefix(GetColumnName() + QStringLiteral(" = ") + m_pDate->GetSqlDate());
}

void CZyrEditUniv::ClearValue()
{
    if (!m_bClearable)
        return;
    // All bound variables are cleared, not just the one of the current kind, so a later
    // SetValueType does not bring an old value back.
    for (QString* value : {m_pText, m_pNumber, m_pAN}) {
        if (value) {
            value->clear();
            SetBoundFieldNull(value, true);
        }
    }
    if (m_pDate) {
        *m_pDate = CZyrDateTime::NullDate();
        SetBoundFieldNull(m_pDate, true);
    }
}
