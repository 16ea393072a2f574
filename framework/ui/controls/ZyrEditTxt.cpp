/*
 * Edits several lines of text kept either in a long binary or in a text column. BindMember decides
 * which by the declared column type, and m_bText then steers exchange, clearing and checks to the
 * bound edit's code or to the long binary's. While the edit fills itself, m_bLoading keeps the
 * change handlers from treating the new text as typing.
 */
#include "framework/ui/controls/ZyrEditTxt.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/db/LongBinary.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/forms/ZyrDataExchange.h"

#include <QApplication>
#include <QFocusEvent>
#include <QScopedValueRollback>

CZyrEditTxt::CZyrEditTxt(const QString& columnName, QWidget* parent) : QPlainTextEdit(parent), CZyrBoundEdit(columnName)
{
    // Qt emits textChanged for text set by code as well, so a load would otherwise count as a
    // change by the user.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_bLoading)
            OnChange();
    });
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { OnContentsChange(position, added); });
}

bool CZyrEditTxt::Bind(QWidget* pParent, int nId, CLongBinary* pValue, CZyrRecordset* pSet)
{
    if (Attach(pParent, nId, pSet))
        m_pValue = pValue;
    return IsAttached();
}

bool CZyrEditTxt::BindMember(QWidget* pParent, int nId, void* pMember, CZyrRecordset* pSet)
{
    // Several lines of a plain text column are typed here as well as those of a long binary.
    m_bText = DeclaresColumnOf(pSet, {EZyrColumnType::Varchar});
    // m_bText also tells what the untyped value pointer refers to, a QString or a CLongBinary, so
    // it must agree with the Bind chosen here.
    if (m_bText)
        return CZyrBoundEdit::Bind(pParent, nId, static_cast<QString*>(pMember), pSet);
    return DeclaresColumnOf(pSet, {EZyrColumnType::LongBinary}) &&
           Bind(pParent, nId, static_cast<CLongBinary*>(pMember), pSet);
}

void CZyrEditTxt::Exchange(CDataExchange* pDX)
{
    if (m_pValue && (m_pRecordset || m_bFree))
        ExchangeValue(pDX, m_pValue, m_bFree ? nullptr : m_pRecordset);
}

void CZyrEditTxt::ExchangeValue(CDataExchange* pDX, void* pValue, CZyrRecordset* pSet)
{
    if (m_bText) {
        // The guard is raised only for a load, and the rollback restores it however the block is
        // left, even by an exception.
        const QScopedValueRollback loading(m_bLoading, !pDX->m_bSaveAndValidate);
        DoFieldExchange(pDX, static_cast<QString*>(pValue), pSet);
        return;
    }
    DoTextExchange(pDX, static_cast<CLongBinary*>(pValue), pSet);
}

void CZyrEditTxt::DoTextExchange(CDataExchange* pDX, CLongBinary* pValue, CZyrRecordset* pSet)
{
    ApplyEditableState();
    const bool save = pDX->m_bSaveAndValidate;
    {
        const QScopedValueRollback loading(m_bLoading, !save);
        DDX_FieldLongBinaryText(pDX, GetControlId(), *pValue, pSet);
    }
    if (m_bRequired)
        ValidateRequired(pDX, GetCaptionId());
    if (!save)
        m_bModified = false;
}

void CZyrEditTxt::ValidateRequired(CDataExchange* pDX, int nCaptionId)
{
    if (m_bText) {
        CZyrBoundEdit::ValidateRequired(pDX, nCaptionId);
        return;
    }
    if (!m_pValue || IsFormExchangingOneControl())
        return;
    QString text;
    // The check decodes the stored binary rather than the text on screen, so on a save it must
    // follow the exchange.
    GetLongBinaryText(*static_cast<const CLongBinary*>(m_pValue), text);
    DDV_Required(pDX, text, nCaptionId, GetEditWidget());
}

void CZyrEditTxt::ClearValue()
{
    if (m_bText)
        CZyrBoundEdit::ClearValue();
    else if (m_bClearable && m_pValue)
        SetLongBinaryFromString(QString(), *static_cast<CLongBinary*>(m_pValue), m_bFree ? nullptr : m_pRecordset);
}

bool CZyrEditTxt::IsEmpty() const
{
    if (m_bText)
        return CZyrBoundEdit::IsEmpty();
    return !m_pValue || static_cast<const CLongBinary*>(m_pValue)->GetLength() == 0;
}

void CZyrEditTxt::SetWindowText(const QString& text)
{
    m_bLoading = true;
    setPlainText(text);
    m_bLoading = false;
}

void CZyrEditTxt::OnContentsChange(int position, int added)
{
    // Only changes made outside a load are cut, so a stored text longer than the limit is not
    // shortened by being shown.
    if (!m_bLoading)
        ZyrCutBeyondLimit(*this, *document(), position, added, m_nTextLimit);
}

bool CZyrEditTxt::event(QEvent* event)
{
    bool handled = false;
    if (ZyrDispatchCommandEvent(*this, event, handled))
        return handled;
    // The event is passed on to the base class after the look is updated.
    if (event->type() == QEvent::ReadOnlyChange)
        ZyrShowReadOnly(*this, isReadOnly());
    return QPlainTextEdit::event(event);
}

void CZyrEditTxt::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    // The focus widget is null when no widget of the application has the focus.
    OnFocusLeft(QApplication::focusWidget());
}
