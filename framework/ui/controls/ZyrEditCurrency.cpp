/*
 * Edits a money amount whose bound value is a QString, with m_currency holding the format and
 * symbol. CommitValue checks and reformats only the shown text; the exchange passes the bound
 * string to DDX_FieldCurrency. The search condition is built from the bound string, so typed text
 * counts there only once it has been exchanged.
 */
#include "framework/ui/controls/ZyrEditCurrency.h"

#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/forms/ZyrDataExchange.h"

CZyrEditCurrency::CZyrEditCurrency(const QString& columnName, QWidget* parent) : CZyrEdit(columnName, parent)
{
    m_strOperator = QStringLiteral(" = ");
}

bool CZyrEditCurrency::Bind(QWidget* pParent, int nId, QString* pValue, CZyrRecordset* pSet, bool bGlobalSymbol)
{
    // The symbol is replaced only after a successful bind; without an application, core or global
    // parameters m_currency keeps the one it has.
    if (CZyrEdit::Bind(pParent, nId, pValue, pSet) && bGlobalSymbol) {
        CZyrDataApp* app = CZyrDataApp::Current();
        CZyrParamGlobal* global = app && app->GetCore() ? app->GetCore()->GetParamGlobal() : nullptr;
        if (global)
            m_currency.SetSymbol(global->GetCurrencySymbol());
    }
    return IsAttached();
}

bool CZyrEditCurrency::BindMember(QWidget* pParent, int nId, void* pMember, CZyrRecordset* pSet)
{
    return DeclaresColumnOf(pSet, {EZyrColumnType::Varchar, EZyrColumnType::Numeric}) &&
           Bind(pParent, nId, static_cast<QString*>(pMember), pSet, true);
}

void CZyrEditCurrency::Exchange(CDataExchange* pDX)
{
    // A bound value without a recordset is exchanged only if the edit is marked free, and a free
    // edit passes no recordset on.
    if (m_pValue && (m_pRecordset || m_bFree))
        DoFieldExchange(pDX, static_cast<QString*>(m_pValue), m_bFree ? nullptr : m_pRecordset);
}

void CZyrEditCurrency::DoFieldExchange(CDataExchange* pDX, QString* pValue, CZyrRecordset* pSet)
{
    ApplyEditableState();
    DDX_FieldCurrency(pDX, GetControlId(), *pValue, pSet, GetCaptionId(), m_currency);
    if (m_bRequired)
        ValidateRequired(pDX, GetCaptionId());
    // After loading, the text mirrors the value, so it no longer counts as changed.
    if (!pDX->m_bSaveAndValidate)
        m_bModified = false;
}

bool CZyrEditCurrency::CommitValue()
{
    // Parsing works on a copy, so m_currency keeps its settings and does not take on the typed
    // amount.
    CZyrCurrency parser;
    parser.CopyFrom(m_currency);
    if (parser.ParseText(text()) && parser.GetStatus() == COleCurrency::valid) {
        if (!text().trimmed().isEmpty())
            setText(parser.Format());
        return true;
    }
    // A blank text passes even when it does not parse; whether a value is required is checked in
    // the exchange.
    if (text().trimmed().isEmpty())
        return true;
    ShowCaptionMessage(kStrBadValue, kStrBadValueNoCaption);
    return false;
}

QString CZyrEditCurrency::GetText() const
{
    if (text().trimmed().isEmpty())
        return QString();
    CZyrCurrency parser;
    parser.CopyFrom(m_currency);
    // The status decides below: a text that is no amount gives an empty string, without a message.
    parser.ParseText(text());
    return parser.GetStatus() == COleCurrency::valid ? parser.Format() : QString();
}

QString CZyrEditCurrency::GetSearchCondition()
{
    // An empty amount is no condition (an empty literal would not compare with a number).
    if (GetColumnName().isEmpty() || IsEmpty())
        return QString();
    return WithTablePrefix(GetColumnName() + m_strOperator + SqlTextLiteral(*static_cast<const QString*>(m_pValue)));
}
