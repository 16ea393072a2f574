/*
 * A line edit that reports typing and loss of focus to its bound-control base and sizes itself by
 * its text limit.
 */
#include "framework/ui/ZyrEdit.h"

#include "framework/ui/ZyrControls.h"

#include <QApplication>
#include <QFocusEvent>

CZyrEdit::CZyrEdit(const QString& columnName, QWidget* parent) : QLineEdit(parent), CZyrBoundEdit(columnName)
{
    connect(this, &QLineEdit::textEdited, this, [this] { OnChange(); });
}

QSize CZyrEdit::sizeHint() const
{
    // The line edit's own hint is 17 characters wide; an edit without a limit has the largest.
    constexpr int kLineEditChars = 17;
    constexpr int kNoLimit = 32767;
    const int chars = ZyrFieldChars(maxLength() < kNoLimit ? maxLength() : 0);
    QSize hint = QLineEdit::sizeHint();
    // The base hint is corrected by the difference in characters: a field of 27 characters becomes
    // wider by 10 times the width of an x.
    hint.rwidth() += (chars - kLineEditChars) * fontMetrics().horizontalAdvance(u'x');
    return hint;
}

void CZyrEdit::SetTextLimit(int nChars)
{
    setMaxLength(nChars);
    // The size hint depends on the limit, so the layout has to ask for it again.
    updateGeometry();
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
    // The line edit finishes its own handling before the bound control learns where the focus
    // went.
    QLineEdit::focusOutEvent(event);
    OnFocusLeft(QApplication::focusWidget());
}
