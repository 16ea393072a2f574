#include "framework/ui/forms/ZyrDataExchange.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/UserException.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrCurrency.h"
#include "framework/util/ZyrNumber.h"

#include <QLabel>
#include <QWidget>
#include <stdexcept>

namespace {

QWidget* g_pLockout = nullptr;

void MarkNull(CRecordset* pSet, void* member, bool null)
{
    if (pSet)
        pSet->SetFieldNull(member, null);
}

// The C library's scan of a decimal integer: blanks, a sign and at least one digit; what
// follows the digits is ignored. False when there is no digit.
bool ScanInteger(const QString& text, qint64& value)
{
    const QString trimmed = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < trimmed.size() && (trimmed[i] == u'-' || trimmed[i] == u'+'))
        negative = trimmed[i++] == u'-';
    const qsizetype first = i;
    value = 0;
    for (; i < trimmed.size() && trimmed[i].isDigit(); ++i)
        value = value * 10 + trimmed[i].digitValue();
    if (negative)
        value = -value;
    return i > first;
}

void ShowNotANumber(const QWidget* control)
{
    ZyrWarnFieldValue(kStrBadValue, kStrBadValueNoCaption, 0, control);
}

void RefuseNumberInput(CDataExchange* pDX, const QWidget* control, const QString& text)
{
    if (!ZyrAcceptNumberInput(control, text))
        pDX->Fail();
}

// An integer member: an empty control is the empty value (the field NULL), a text that is no
// number is refused.
template <typename T> void ExchangeInteger(CDataExchange* pDX, int nId, T& value, CRecordset* pSet, T empty)
{
    QWidget* control = pDX->PrepareCtrl(nId);
    if (!pDX->m_bSaveAndValidate) {
        if (!ZyrShowPlaceholder(control, pSet, value == empty))
            ZyrSetWindowText(control, QString::number(value));
        return;
    }
    const QString text = ZyrGetWindowText(control);
    if (text.trimmed().isEmpty()) {
        value = empty;
        MarkNull(pSet, &value, true);
        return;
    }
    RefuseNumberInput(pDX, control, text);
    qint64 scanned = 0;
    if (!ScanInteger(text, scanned)) {
        ShowNotANumber(control);
        pDX->Fail();
    }
    value = T(scanned);
    MarkNull(pSet, &value, false);
}

// A decimal number kept as plain text: the user's layout in the control.
void ExchangeNumberText(CDataExchange* pDX, int nId, QString& value, CRecordset* pSet, int nDecimals, bool bDropZeros)
{
    QWidget* control = pDX->PrepareCtrl(nId);
    CZyrNumber number(nDecimals);
    if (pDX->m_bSaveAndValidate) {
        const QString text = ZyrGetWindowText(control);
        if (!text.isEmpty())
            RefuseNumberInput(pDX, control, text);
        value = text;
        if (!value.isEmpty()) {
            number.ParseText(value);
            value = number.GetText();
        }
        MarkNull(pSet, &value, value.isEmpty());
        return;
    }
    if (ZyrShowPlaceholder(control, pSet, value.isEmpty()))
        return;
    number.SetText(value);
    ZyrSetWindowText(control, number.Format(bDropZeros));
}

void ExchangeDoubleNumber(CDataExchange* pDX, int nId, double& value, CRecordset* pSet, int nDecimals, bool bDropZeros)
{
    QWidget* control = pDX->PrepareCtrl(nId);
    CZyrNumber number(nDecimals);
    if (pDX->m_bSaveAndValidate) {
        const QString text = ZyrGetWindowText(control);
        if (text.isEmpty()) {
            value = kEmptyNumber;
        } else {
            RefuseNumberInput(pDX, control, text);
            number.ParseText(text);
            value = number.GetValue();
        }
        MarkNull(pSet, &value, text.isEmpty());
        return;
    }
    if (ZyrShowPlaceholder(control, pSet, value == kEmptyNumber))
        return;
    number.SetValue(value);
    ZyrSetWindowText(control, number.Format(bDropZeros));
}

} // namespace

QString ZyrFieldName(const QWidget* control)
{
    if (const auto* edit = dynamic_cast<const CZyrBoundEdit*>(control); edit && edit->GetCaptionId() != 0)
        return ZyrUiString(edit->GetCaptionId());
    if (!control)
        return QString();
    for (const QLabel* label : control->window()->findChildren<QLabel*>()) {
        const QWidget* buddy = label->buddy();
        if (buddy && (buddy == control || buddy->isAncestorOf(control))) {
            QString name = label->text().remove(u'&').simplified();
            if (name.endsWith(u':'))
                name.chop(1);
            return name.trimmed();
        }
    }
    return QString();
}

void ZyrWarnFieldValue(int nWithName, int nWithoutName, int nCaptionId, const QWidget* control)
{
    const QString name = nCaptionId != 0 ? ZyrUiString(nCaptionId) : ZyrFieldName(control);
    ZyrWarn(name.isEmpty() ? ZyrUiString(nWithoutName) : ZyrUiFormatString(nWithName, name));
}

bool ZyrDropsTrailingZeros(const CRecordset* pSet, const void* member)
{
    const auto* set = dynamic_cast<const CZyrRecordset*>(pSet);
    if (!set)
        return false;
    // The recordset answers for the member's field of its result; -1 when the result holds none.
    int field = -1;
    for (const CZyrColumn& column : set->GetColumns()) {
        if (column.member == member) {
            field = set->IsOpen() ? set->GetFieldIndex(column.name) : -1;
            break;
        }
    }
    return set->TrimsTrailingZeros(field);
}

bool ZyrAcceptNumberInput(const QWidget* control, const QString& text)
{
    if (IsNumberInput(text))
        return true;
    ShowNotANumber(control);
    return false;
}

QWidget* CDataExchange::PrepareCtrl(int nId)
{
    QWidget* control = ZyrFindControl(m_pDlgWnd, nId);
    if (!control)
        throw std::logic_error("no control with id " + std::to_string(nId));
    m_pLastControl = control;
    return control;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_pLastControl)
        m_pLastControl->setFocus(Qt::OtherFocusReason);
    throw CUserException();
}

CZyrExchangeLockout::CZyrExchangeLockout(QWidget* window) : m_pPrevious(g_pLockout)
{
    g_pLockout = window;
}

CZyrExchangeLockout::~CZyrExchangeLockout()
{
    g_pLockout = m_pPrevious;
}

QWidget* CZyrExchangeLockout::Current()
{
    return g_pLockout;
}

bool ZyrShowPlaceholder(QWidget* control, const CRecordset* pSet, bool bEmptyValue)
{
    if (pSet && pSet->IsOpen() && pSet->IsDeleted())
        ZyrSetWindowText(control, QString::fromUtf16(kDeletedRowText));
    else if (bEmptyValue)
        ZyrSetWindowText(control, QString());
    else
        return false;
    return true;
}

bool ZyrRunDataExchange(QWidget* window, bool bSave, const std::function<void(CDataExchange*)>& exchange)
{
    CZyrExchangeLockout lockout(window);
    CDataExchange dx(window, bSave);
    try {
        exchange(&dx);
    } catch (const CUserException&) {
        return false;
    }
    return true;
}

void DDX_FieldText(CDataExchange* pDX, int nId, QString& value, CRecordset* pSet)
{
    QWidget* control = pDX->PrepareCtrl(nId);
    if (pDX->m_bSaveAndValidate) {
        value = ZyrGetWindowText(control);
        MarkNull(pSet, &value, value.isEmpty());
    } else {
        if (!ZyrShowPlaceholder(control, pSet, value.isEmpty()))
            ZyrSetWindowText(control, value);
    }
}

void DDX_FieldNumberText(CDataExchange* pDX, int nId, QString& value, CRecordset* pSet, int nDecimals)
{
    ExchangeNumberText(pDX, nId, value, pSet, nDecimals, ZyrDropsTrailingZeros(pSet, &value));
}

void DDX_NumberText(CDataExchange* pDX, int nId, QString& value, int nDecimals, bool bDropZeros)
{
    ExchangeNumberText(pDX, nId, value, nullptr, nDecimals, bDropZeros);
}

void DDX_FieldDoubleNumber(CDataExchange* pDX, int nId, double& value, CRecordset* pSet, int nDecimals)
{
    ExchangeDoubleNumber(pDX, nId, value, pSet, nDecimals, ZyrDropsTrailingZeros(pSet, &value));
}

void DDX_DoubleNumber(CDataExchange* pDX, int nId, double& value, int nDecimals, bool bDropZeros)
{
    ExchangeDoubleNumber(pDX, nId, value, nullptr, nDecimals, bDropZeros);
}

void DDX_LongNullable(CDataExchange* pDX, int nId, long& value)
{
    ExchangeInteger<long>(pDX, nId, value, nullptr, kPseudoNullLong);
}

void DDX_FieldLong(CDataExchange* pDX, int nId, long& value, CRecordset* pSet)
{
    ExchangeInteger<long>(pDX, nId, value, pSet, kPseudoNullLong);
}

void DDX_FieldInt(CDataExchange* pDX, int nId, int& value, CRecordset* pSet)
{
    ExchangeInteger<int>(pDX, nId, value, pSet, kPseudoNullInt);
}

void DDX_FieldLongLong(CDataExchange* pDX, int nId, qint64& value, CRecordset* pSet)
{
    ExchangeInteger<qint64>(pDX, nId, value, pSet, kPseudoNullLong);
}

void DDV_DeclaredRequired(CDataExchange* pDX, const std::vector<CZyrControlDecl>& controls, const QWidget* container)
{
    if (!pDX->m_bSaveAndValidate)
        return;
    for (const CZyrControlDecl& declaration : controls) {
        if (!declaration.required)
            continue;
        const QWidget* control = ZyrFindControl(container, declaration.id);
        const QString text = ZyrGetWindowText(control);
        // The refusal takes the focus into the empty field, as an exchanged field's own check does.
        if (control && text.trimmed().isEmpty())
            pDX->PrepareCtrl(declaration.id);
        DDV_Required(pDX, text, declaration.required);
    }
}

void DDV_MinMaxLong(CDataExchange* pDX, long value, long nMin, long nMax)
{
    if (pDX->m_bSaveAndValidate && (value < nMin || value > nMax)) {
        ZyrWarn(ZyrUiFormatString(kStrParseIntRange, QString::number(nMin), QString::number(nMax)));
        pDX->Fail();
    }
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double dMin, double dMax)
{
    if (pDX->m_bSaveAndValidate && (value < dMin || value > dMax)) {
        ZyrWarn(ZyrUiFormatString(kStrParseRealRange, QString::number(dMin), QString::number(dMax)));
        pDX->Fail();
    }
}

void DDX_FieldCurrency(CDataExchange* pDX, int nId, QString& value, CRecordset* pSet, int nCaptionId,
                       const CZyrCurrency& settings)
{
    QWidget* control = pDX->PrepareCtrl(nId);
    CZyrCurrency currency;
    currency.CopyFrom(settings);
    if (pDX->m_bSaveAndValidate) {
        QString text = ZyrGetWindowText(control);
        while (!text.isEmpty() && text.front().isSpace())
            text.remove(0, 1);
        if (text.isEmpty()) {
            MarkNull(pSet, &value, true);
            return;
        }
        if (!currency.ParseText(text) || currency.GetStatus() != COleCurrency::valid) {
            ZyrWarnFieldValue(kStrBadValue, kStrBadValueNoCaption, nCaptionId, control);
            pDX->Fail();
        }
        value = currency.COleCurrency::Format();
        MarkNull(pSet, &value, false);
        return;
    }
    if (ZyrShowPlaceholder(control, pSet, value.isEmpty()))
        return;
    currency.SetText(value, false);
    ZyrSetWindowText(control, currency.Format());
}

void DDX_Currency(CDataExchange* pDX, int nId, QString& value, int nCaptionId, const CZyrCurrency& settings)
{
    DDX_FieldCurrency(pDX, nId, value, nullptr, nCaptionId, settings);
}
