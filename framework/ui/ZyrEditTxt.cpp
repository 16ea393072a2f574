/*
 * Moves memo text between an edit and a QByteArray column. Binding accepts only long binary
 * columns, and both exchange paths meet in DoTextExchange. A free edit, one with m_bFree set,
 * works on its value without a recordset.
 */
#include "framework/ui/ZyrEditTxt.h"

#include "framework/data/ZyrRecordset.h"
#include "framework/ui/ZyrDataExchange.h"

#include <QByteArray>

CZyrEditTxt::CZyrEditTxt(const QString& columnName, QWidget* parent) : CZyrEdit(columnName, parent) {}

bool CZyrEditTxt::Bind(QWidget* pParent, int nId, QByteArray* pValue, CZyrRecordset* pSet)
{
    // The value pointer is stored only when attaching succeeds.
    if (Attach(pParent, nId, pSet))
        m_pValue = pValue;
    return IsAttached();
}

bool CZyrEditTxt::BindMember(QWidget* pParent, int nId, void* pMember, CZyrRecordset* pSet)
{
    return DeclaresColumnOf(pSet, {EZyrColumnType::LongBinary}) &&
           Bind(pParent, nId, static_cast<QByteArray*>(pMember), pSet);
}

void CZyrEditTxt::Exchange(CDataExchange* pDX)
{
    if (m_pValue && (m_pRecordset || m_bFree))
        DoTextExchange(pDX, static_cast<QByteArray*>(m_pValue), m_bFree ? nullptr : m_pRecordset);
}

void CZyrEditTxt::ExchangeValue(CDataExchange* pDX, void* pValue, CZyrRecordset* pSet)
{
    DoTextExchange(pDX, static_cast<QByteArray*>(pValue), pSet);
}

void CZyrEditTxt::DoTextExchange(CDataExchange* pDX, QByteArray* pValue, CZyrRecordset* pSet)
{
    ApplyEditableState();
    DDX_FieldLongBinaryText(pDX, GetControlId(), *pValue, pSet);
    // The check reads the bound value rather than the control, so it has to follow the exchange.
    if (m_bRequired)
        ValidateRequired(pDX, GetCaptionId());
    // After loading, the text equals the stored value and no longer counts as modified.
    if (!pDX->m_bSaveAndValidate)
        m_bModified = false;
}

void CZyrEditTxt::ValidateRequired(CDataExchange* pDX, int nCaptionId)
{
    // The check is skipped while the form exchanges a single control.
    if (!m_pValue || IsFormExchangingOneControl())
        return;
    QString text;
    GetLongBinaryText(*static_cast<const QByteArray*>(m_pValue), text);
    DDV_Required(pDX, text, nCaptionId);
}

void CZyrEditTxt::ClearValue()
{
    if (m_bClearable && m_pValue)
        SetLongBinaryFromString(QString(), *static_cast<QByteArray*>(m_pValue), m_bFree ? nullptr : m_pRecordset);
}

bool CZyrEditTxt::IsEmpty() const
{
    // An edit without a bound value counts as empty.
    return !m_pValue || static_cast<const QByteArray*>(m_pValue)->isEmpty();
}

QString CZyrEditTxt::GetSearchCondition()
{
    // A long binary is no text column of a condition.
    return QString();
}
