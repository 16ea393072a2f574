#include "framework/ui/ZyrEdit.h"

#include <QApplication>
#include <QFocusEvent>

CZyrEdit::CZyrEdit(const QString& columnName, QWidget* parent) : QLineEdit(parent), CZyrBoundEdit(columnName)
{
    connect(this, &QLineEdit::textEdited, this, [this] { OnChange(); });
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
