#include "product/entity/fields/QelMultiLineEdit.h"

#include "framework/ui/controls/ZyrControls.h"

#include <QApplication>
#include <QFocusEvent>
#include <algorithm>

CQelMultiLineEdit::CQelMultiLineEdit(const QString& columnName, int nLimit, QWidget* parent)
    : QPlainTextEdit(parent), CZyrBoundEdit(columnName), m_nTextLimit(nLimit)
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_bLoading)
            OnChange();
    });
    connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        if (!m_bLoading && m_nTextLimit > 0)
            ZyrCutBeyondLimit(*document(), position, added, m_nTextLimit);
    });
}

QSize CQelMultiLineEdit::sizeHint() const
{
    // About sixty characters wide and six lines high.
    constexpr int kChars = 60;
    constexpr int kLines = 6;
    const QSize own = QPlainTextEdit::sizeHint();
    return {std::max(own.width(), fontMetrics().horizontalAdvance(u'x') * kChars),
            std::max(own.height(), fontMetrics().lineSpacing() * kLines)};
}

void CQelMultiLineEdit::SetWindowText(const QString& text)
{
    m_bLoading = true;
    setPlainText(text);
    m_bLoading = false;
}

void CQelMultiLineEdit::SetTextLimit(int nChars)
{
    // A limit of the member's own stays when the column is longer.
    if (m_nTextLimit <= 0 || (nChars > 0 && nChars < m_nTextLimit))
        m_nTextLimit = nChars;
}

bool CQelMultiLineEdit::event(QEvent* event)
{
    bool handled = false;
    if (ZyrDispatchCommandEvent(*this, event, handled))
        return handled;
    if (event->type() == QEvent::ReadOnlyChange)
        ZyrShowReadOnly(*this, isReadOnly());
    return QPlainTextEdit::event(event);
}

void CQelMultiLineEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    OnFocusLeft(QApplication::focusWidget());
}

QWidget* QelMultiLineField(const CZyrControlDecl& declaration)
{
    return new CQelMultiLineEdit(declaration.column);
}
