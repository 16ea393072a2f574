#include "framework/ui/ZyrEdit.h"

#include "framework/data/ZyrRecordset.h"
#include "framework/ui/ZyrDataExchange.h"
#include "framework/util/ZyrDateTime.h"

#include <QApplication>
#include <QFocusEvent>

namespace {

// Doubles show with up to this many decimals, trailing zeros dropped.
inline constexpr int kDoubleDecimals = 6;

} // namespace

CZyrEdit::CZyrEdit(const QString& columnName, EKind kind, QWidget* parent)
    : QLineEdit(parent), CZyrBoundControl(columnName), m_eKind(kind)
{
    connect(this, &QLineEdit::textEdited, this, [this] { OnUserChange(); });
}

void CZyrEdit::ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet)
{
    const CZyrBoundColumn bound = ColumnIn(pSet);
    if (!bound)
        return;
    const int id = GetControlId();
    void* member = bound.Member();
    switch (bound.pColumn->type) {
    case EZyrColumnType::Varchar:
        DDX_FieldText(pDX, id, *static_cast<QString*>(member), bound.pSet);
        break;
    case EZyrColumnType::Numeric:
        DDX_FieldNumberText(pDX, id, *static_cast<QString*>(member), bound.pSet, bound.pColumn->scale);
        break;
    case EZyrColumnType::Double:
        DDX_FieldDoubleNumber(pDX, id, *static_cast<double*>(member), bound.pSet, kDoubleDecimals);
        break;
    case EZyrColumnType::Integer:
        DDX_LongNullable(pDX, id, *static_cast<long*>(member));
        break;
    case EZyrColumnType::Timestamp:
        DDX_FieldDateTime(pDX, id, *static_cast<CZyrDateTime*>(member), bound.pSet, GetCaptionId(),
                          m_eKind == kDateOnly, m_eKind == kTimeOnly);
        break;
    case EZyrColumnType::LongBinary:
        DDX_FieldLongBinaryText(pDX, id, *static_cast<QByteArray*>(member), bound.pSet);
        break;
    }
}

void CZyrEdit::ClearValue()
{
    const CZyrBoundColumn bound = ColumnIn(GetBoundRecordset());
    if (!bound)
        return;
    bound.pSet->SetFieldNull(bound.Member(), true);
    clear();
}

bool CZyrEdit::IsEmpty() const
{
    const CZyrBoundColumn bound = ColumnIn(GetBoundRecordset());
    return !bound || bound.pSet->IsFieldNull(bound.Member());
}

bool CZyrEdit::event(QEvent* event)
{
    bool handled = false;
    if (ZyrDispatchCommandEvent(*this, event, handled))
        return handled;
    return QLineEdit::event(event);
}

void CZyrEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    OnFocusLeft(QApplication::focusWidget());
}
