#include "framework/ui/forms/ZyrDataExchange.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/UserException.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/platform/values/UserLocale.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrBaseApp.h"
#include "framework/util/ZyrCurrency.h"
#include "framework/util/ZyrNumber.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace {

QWidget* g_pLockout = nullptr;

void MarkNull(CRecordset* pSet, void* member, bool null)
{
    if (pSet)
        pSet->SetFieldNull(member, null);
}

// A decimal integer: a sign and at least one digit, with the blanks a user groups digits by; false
// when anything else stands in the text; beyond 64 bits the value is out of every range.
bool ScanInteger(const QString& text, qint64& value, bool& outOfRange)
{
    QString trimmed = text;
    trimmed.removeIf([](QChar c) { return c.isSpace(); });
    qsizetype i = 0;
    bool negative = false;
    if (i < trimmed.size() && (trimmed[i] == u'-' || trimmed[i] == u'+'))
        negative = trimmed[i++] == u'-';
    const qsizetype first = i;
    value = 0;
    outOfRange = false;
    for (; i < trimmed.size() && trimmed[i].isDigit(); ++i) {
        const int digit = trimmed[i].digitValue();
        outOfRange = outOfRange || value > (std::numeric_limits<qint64>::max() - digit) / 10;
        if (!outOfRange)
            value = value * 10 + digit;
    }
    if (negative)
        value = -value;
    return i > first && i == trimmed.size();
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

bool IsFraction(const QString& text)
{
    return text.contains(u',') || text.contains(u'.');
}

void ShowWholeNumberOnly(const QWidget* control)
{
    ZyrWarnFieldValue(kStrWholeNumberOnly, kStrWholeNumberOnlyNoCaption, 0, control);
}

// A field of whole numbers refuses a fraction by its name rather than keep its whole part.
void RefuseFraction(CDataExchange* pDX, const QWidget* control, const QString& text)
{
    if (!IsFraction(text))
        return;
    ShowWholeNumberOnly(control);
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
    RefuseFraction(pDX, control, text);
    qint64 scanned = 0;
    bool outOfRange = false;
    if (!ScanInteger(text, scanned, outOfRange)) {
        ShowNotANumber(control);
        pDX->Fail();
    }
    // A long or an int is stored in a 32-bit INTEGER column on every kind of database: a larger value is refused
    // here, in Czech, before the database is asked.
    using Stored = std::conditional_t<std::is_same_v<T, qint64>, qint64, qint32>;
    constexpr qint64 least = std::numeric_limits<Stored>::min();
    constexpr qint64 most = std::numeric_limits<Stored>::max();
    if (outOfRange || scanned < least || scanned > most) {
        ZyrWarn(ZyrUiFormatString(kStrParseIntRange, QString::number(least), QString::number(most)));
        pDX->Fail();
    }
    value = T(scanned);
    MarkNull(pSet, &value, false);
}

// The declared column of the recordset's member; null when the set declares none for it.
const CZyrColumn* DeclaredColumnOf(const CRecordset* pSet, const void* member)
{
    const auto* set = dynamic_cast<const CZyrRecordset*>(pSet);
    if (!set)
        return nullptr;
    const std::vector<CZyrColumn>& columns = set->GetColumns();
    const auto found = std::ranges::find(columns, member, &CZyrColumn::member);
    return found == columns.end() ? nullptr : &*found;
}

// The largest number of a NUMERIC column, as its digits read: nines grouped by three, then the decimal separator and
// the decimals' nines (a double would round the nines of a wide column up to the next power of ten).
QString LargestNumberText(const CZyrColumn& column)
{
    QString text = GroupDigitsWithBlanks(QString(column.precision - column.scale, u'9'));
    if (column.scale > 0)
        text += (ZyrAppUsesDecimalComma() ? QStringLiteral(",") : CUserLocale().GetDecimalPoint()) +
                QString(column.scale, u'9');
    return text;
}

// A NUMERIC column holds so many digits before its decimals: a larger number is refused here, in Czech, rather
// than stored on one kind of database and refused with the server's text on another.
void RefuseBeyondColumn(CDataExchange* pDX, const CZyrNumber& number, const CRecordset* pSet, const void* member)
{
    const CZyrColumn* column = DeclaredColumnOf(pSet, member);
    if (!column || column->type != EZyrColumnType::Numeric || column->precision <= column->scale)
        return;
    if (std::abs(number.GetValue()) < std::pow(10.0, column->precision - column->scale))
        return;
    const QString largest = LargestNumberText(*column);
    ZyrWarn(ZyrUiFormatString(kStrParseRealRange, u'-' + largest, largest));
    pDX->Fail();
}

// A text column holds so many characters: a longer text is refused here, by the field's name and the length, rather
// than kept whole on one kind of database and refused with the server's text on another.
void RefuseBeyondLength(CDataExchange* pDX, const QWidget* control, const QString& text, const CZyrColumn* column)
{
    if (!column || column->type != EZyrColumnType::Varchar)
        return;
    const int length = column->length > 0 ? column->length : kZyrTextLength;
    if (text.size() <= length)
        return;
    ZyrWarnTooLong(control, length);
    pDX->Fail();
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
        if (!text.isEmpty()) {
            if (!ZyrAcceptWholeNumberInput(control, text, pSet, &value))
                pDX->Fail();
            number.ParseText(text);
            RefuseBeyondColumn(pDX, number, pSet, &value);
        }
        value = text.isEmpty() ? QString() : number.GetText();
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

// A label's text as a message names the field: without its mnemonic, its trailing colon and the runs of blanks that
// align it ("Datum obratů      od:").
QString FoldedLabel(const QLabel& label)
{
    QString name = label.text().remove(u'&').simplified();
    if (name.endsWith(u':'))
        name.chop(1);
    return name.trimmed();
}

// Whether the folded label names its field by itself: begun in capital or digit by a word of two letters at least,
// and no instruction. A lower-case label continues the one before it ("do:", "v:"), one begun by a lone letter says
// where from or in what ("Z:", "Z organ.:") rather than what, and a label that tells the user what to do ("Zadejte
// text zprávy:") is no name.
bool NamesAField(const QString& name)
{
    const QString first = name.section(u' ', 0, 0);
    return std::ranges::count_if(first, [](QChar c) { return c.isLetter(); }) >= 2 && !name.front().isLower() &&
           !first.endsWith(QLatin1String("te"));
}

// The label the window shows beside the control, when it names that field alone: one that stands beside a box of
// several fields, or whose text the window shows beside another field too ("PSČ:" of two addresses), does not. With
// ownOnly false any label beside it, for a field that has no caption to fall back to.
QString OwnLabel(const QWidget* control, bool ownOnly)
{
    const QList<QLabel*> labels = control->window()->findChildren<QLabel*>();
    const auto beside = std::ranges::find_if(labels, [&](const QLabel* label) {
        return label->buddy() && (label->buddy() == control || label->buddy()->isAncestorOf(control));
    });
    if (beside == labels.end() || (*beside)->isHidden())
        return QString();
    if (!ownOnly)
        return FoldedLabel(**beside);
    const QWidget* buddy = (*beside)->buddy();
    if (buddy != control && std::ranges::count_if(buddy->findChildren<QWidget*>(), [](const QWidget* child) {
                                return dynamic_cast<const CZyrFieldControl*>(child) != nullptr;
                            }) > 1)
        return QString();
    const QString name = FoldedLabel(**beside);
    if (!NamesAField(name))
        return QString();
    const bool shared = std::ranges::any_of(labels, [&](const QLabel* other) {
        return other != *beside && other->buddy() && other->buddy() != buddy && !other->isHidden() &&
               FoldedLabel(*other) == name;
    });
    return shared ? QString() : name;
}

int CaptionIdOf(const QWidget* control)
{
    if (const auto* edit = dynamic_cast<const CZyrBoundEdit*>(control))
        return edit->GetCaptionId();
    if (const auto* combo = dynamic_cast<const CZyrComboBox*>(control))
        return combo->GetCaptionId();
    return 0;
}

} // namespace

QString ZyrFieldName(const QWidget* control, int nCaptionId)
{
    if (control) {
        if (QString label = OwnLabel(control, true); !label.isEmpty())
            return label;
    }
    if (nCaptionId == 0)
        nCaptionId = CaptionIdOf(control);
    if (nCaptionId != 0)
        return ZyrUiString(nCaptionId);
    return control ? OwnLabel(control, false) : QString();
}

void ZyrWarnFieldValue(int nWithName, int nWithoutName, int nCaptionId, const QWidget* control)
{
    const QString name = ZyrFieldName(control, nCaptionId);
    ZyrWarn(name.isEmpty() ? ZyrUiString(nWithoutName) : ZyrUiFormatString(nWithName, name));
}

void ZyrWarnTooLong(const QWidget* control, int length)
{
    const QString name = ZyrFieldName(control);
    ZyrWarn(name.isEmpty() ? ZyrUiFormatString(kStrTooLong, QString::number(length))
                           : ZyrUiFormatString(kStrTooLongField, name, QString::number(length)));
}

bool ZyrDropsTrailingZeros(const CRecordset* pSet, const void* member)
{
    const auto* set = dynamic_cast<const CZyrRecordset*>(pSet);
    if (!set)
        return false;
    // The recordset answers for the member's field of its result; -1 when the result holds none.
    const CZyrColumn* column = DeclaredColumnOf(pSet, member);
    if (column && set->IsAmountField(column->name))
        return false;
    return set->TrimsTrailingZeros(column && set->IsOpen() ? set->GetFieldIndex(column->name) : -1);
}

bool ZyrAcceptWholeNumberInput(const QWidget* control, const QString& text, const CRecordset* pSet, const void* member)
{
    const CZyrColumn* column = DeclaredColumnOf(pSet, member);
    if (!column || column->type != EZyrColumnType::Numeric || column->scale != 0 || !IsFraction(text))
        return true;
    ShowWholeNumberOnly(control);
    return false;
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

void CDataExchange::Fail(QWidget* control)
{
    if (control)
        m_pLastControl = control;
    Fail();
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
        const QString text = ZyrGetWindowText(control);
        RefuseBeyondLength(pDX, control, text, DeclaredColumnOf(pSet, &value));
        value = text;
        MarkNull(pSet, &value, value.isEmpty());
    } else {
        if (!ZyrShowPlaceholder(control, pSet, value.isEmpty()))
            ZyrSetWindowText(control, value);
    }
}

void DDV_TextLength(CDataExchange* pDX, int nId, const CRecordset* pSet, const void* member)
{
    if (!pDX->m_bSaveAndValidate)
        return;
    const QWidget* control = pDX->PrepareCtrl(nId);
    RefuseBeyondLength(pDX, control, ZyrGetWindowText(control), DeclaredColumnOf(pSet, member));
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
        QWidget* control = ZyrFindControl(container, declaration.id);
        DDV_Required(pDX, ZyrGetWindowText(control), declaration.required, control);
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
