#include "framework/ui/controls/ZyrEdit.h"

#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/forms/ZyrDataExchange.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <memory>

CZyrEdit::CZyrEdit(const QString& columnName, QWidget* parent) : QLineEdit(parent), CZyrBoundEdit(columnName)
{
    connect(this, &QLineEdit::textEdited, this, [this] { OnChange(); });
    // A value shown for reading only asks anew for the room of each text it shows.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (isReadOnly())
            updateGeometry();
    });
}

QSize CZyrEdit::sizeHint() const
{
    // The line edit's own hint is 17 characters wide; an edit without a limit has the largest.
    constexpr int kLineEditChars = 17;
    constexpr int kNoLimit = 32767;
    const int chars = m_nNaturalChars > 0 ? m_nNaturalChars : ZyrFieldChars(maxLength() < kNoLimit ? maxLength() : 0);
    QSize hint = QLineEdit::sizeHint();
    const int own = hint.width();
    hint.rwidth() += (chars - kLineEditChars) * fontMetrics().horizontalAdvance(u'x');
    // A value shown for reading only is read whole, as the user does not scroll it into view: the hint adds what
    // its text needs beyond the room of the line edit's own characters, up to a line of a text's length.
    if (isReadOnly()) {
        const int room = own - kLineEditChars * fontMetrics().horizontalAdvance(u'x');
        const int most = kZyrMostShownChars * fontMetrics().averageCharWidth();
        hint.rwidth() = std::max(hint.width(), std::min(fontMetrics().horizontalAdvance(text()), most) + room);
    }
    return hint;
}

void CZyrEdit::SetNaturalChars(int nChars)
{
    m_nNaturalChars = nChars;
    updateGeometry();
}

void CZyrEdit::SetTextLimit(int nChars)
{
    setMaxLength(nChars);
    updateGeometry();
}

bool CZyrEdit::event(QEvent* event)
{
    bool handled = false;
    if (ZyrDispatchCommandEvent(*this, event, handled))
        return handled;
    if (event->type() == QEvent::ReadOnlyChange)
        ZyrShowReadOnly(*this, isReadOnly());
    return QLineEdit::event(event);
}

void CZyrEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) && RefusesPaste()) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CZyrEdit::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste"))
            continue;
        disconnect(action, nullptr, this, nullptr);
        connect(action, &QAction::triggered, this, [this] {
            if (!RefusesPaste())
                paste();
        });
    }
    menu->exec(event->globalPos());
}

bool CZyrEdit::RefusesPaste()
{
    constexpr int kNoLimit = 32767;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (isReadOnly() || maxLength() >= kNoLimit || !clipboard)
        return false;
    if (text().size() - selectedText().size() + clipboard->text().size() <= maxLength())
        return false;
    ZyrWarnTooLong(this, maxLength());
    return true;
}

void CZyrEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    OnFocusLeft(QApplication::focusWidget());
}
