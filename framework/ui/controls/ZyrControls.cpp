/*
 * Gives form controls a numeric id and lets callers find, swap, show, hide, read and write them
 * without knowing their widget class. The id is kept twice, as object name for the search and as
 * property to confirm the hit. Showing and hiding works on rows of a form layout; where several
 * controls share a row, a property on the control remembers what was last asked for it. Text
 * beyond a document's limit is cut at once or undone later through the event loop.
 */
#include "framework/ui/controls/ZyrControls.h"

#include "framework/ui/forms/ZyrDataExchange.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

namespace {

const char kControlIdProperty[] = "zyrControlId";
constexpr int kFewestFieldChars = 6;
constexpr int kMostFieldChars = 48;
constexpr int kUnknownFieldChars = 20;

// Whether a control of a shared row is to be shown; the row's own showing and hiding shows or hides
// all its widgets, so the choice is kept on the control.
constexpr char kShownProperty[] = "zyrShown";

// A label follows its buddy, so the two come and go together. A widget for which no choice was
// stored counts as shown.
bool IsToBeShown(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    const QWidget* control = label && label->buddy() ? label->buddy() : widget;
    const QVariant shown = control->property(kShownProperty);
    return !shown.isValid() || shown.toBool();
}

// Whether the control keeps its place while hidden, so that the form has room for it from the start and nothing
// moves when it comes or goes.
bool KeepsPlace(const QWidget* widget)
{
    return widget && widget->sizePolicy().retainSizeWhenHidden();
}

// A control that shares a form row with others takes its own label along, and the row goes when
// none of its controls is left to show, unless one of them keeps its place.
void ShowInSharedRow(QFormLayout* form, int row, QLayout* line, QWidget* control, bool show)
{
    // Stored first, as the loop below reads it back. With edits A and B in one row, hiding A keeps
    // the row for B; hiding B as well leaves rowShown false and the row goes; showing A later
    // brings back A alone, since B still carries false.
    control->setProperty(kShownProperty, show);
    bool rowShown = false;
    for (int i = 0; i < line->count(); ++i) {
        const QWidget* widget = line->itemAt(i)->widget();
        // Labels do not hold the row open. The widget is null for a spacer or a nested layout.
        rowShown =
            rowShown || KeepsPlace(widget) || (widget && !qobject_cast<const QLabel*>(widget) && IsToBeShown(widget));
    }
    form->setRowVisible(row, rowShown);
    // Must follow setRowVisible, which has just shown the widgets of the row: those chosen to be
    // hidden are hidden again here.
    for (int i = 0; rowShown && i < line->count(); ++i) {
        if (QWidget* widget = line->itemAt(i)->widget())
            widget->setVisible(IsToBeShown(widget));
    }
}

} // namespace

void ZyrSetControlId(QWidget* control, int nId)
{
    control->setObjectName(QString::number(nId));
    control->setProperty(kControlIdProperty, nId);
}

int ZyrFieldChars(int nLength)
{
    // A length of 3 gives 6, 20 stays 20, 200 gives 48, and 0 gives 20.
    return nLength <= 0 ? kUnknownFieldChars : std::clamp(nLength, kFewestFieldChars, kMostFieldChars);
}

int ZyrGetControlId(const QWidget* control)
{
    // A property that was not set reads as 0, the value that stands for no id.
    return control ? control->property(kControlIdProperty).toInt() : 0;
}

QWidget* ZyrFindControl(const QWidget* parent, int nId)
{
    if (!parent || nId == 0)
        return nullptr;
    const QList<QWidget*> found = parent->findChildren<QWidget*>(QString::number(nId));
    for (QWidget* control : found) {
        // A number as object name is not enough; the property has to agree.
        if (ZyrGetControlId(control) == nId)
            return control;
    }
    return nullptr;
}

// The control gets its id last, so that the search still finds the old control. With nothing to
// replace, it only receives the id, and its layout and visibility stay as they are.
void ZyrReplaceControl(QWidget* control, QWidget* parent, int nId)
{
    QWidget* placeholder = ZyrFindControl(parent, nId);
    if (placeholder && placeholder != control && placeholder->parentWidget()) {
        // replaceWidget hands back the layout item of the widget taken out, which the caller must
        // delete; null, when nothing was replaced, is fine for delete.
        if (QLayout* layout = placeholder->parentWidget()->layout())
            delete layout->replaceWidget(placeholder, control);
        // isHidden tells an explicit hide; isVisible would also be false while the form itself is
        // not on screen yet, and would hide the new control for no reason.
        control->setVisible(!placeholder->isHidden());
        delete placeholder;
    }
    ZyrSetControlId(control, nId);
}

void ZyrShowControl(QWidget* control, bool show)
{
    if (!control)
        return;
    // This is all that happens to a control outside a form layout.
    control->setVisible(show);
    if (!control->parentWidget())
        return;
    for (QFormLayout* form : control->parentWidget()->findChildren<QFormLayout*>()) {
        if (form->indexOf(control) >= 0) {
            // Row visibility covers field and label alike. When a hidden control keeps its place
            // the row stays visible, so control and label are then hidden one by one.
            form->setRowVisible(control, show || KeepsPlace(control));
            control->setVisible(show);
            if (QWidget* label = form->labelForField(control))
                label->setVisible(show);
            return;
        }
        // Not a direct field of this form, so it may sit in a row whose field is itself a layout
        // holding several controls.
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
            QLayout* line = field ? field->layout() : nullptr;
            if (line && line->indexOf(control) >= 0) {
                ShowInSharedRow(form, row, line, control, show);
                return;
            }
        }
    }
}

QString ZyrGetWindowText(const QWidget* control)
{
    if (const auto* edit = dynamic_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* combo = dynamic_cast<const QComboBox*>(control))
        return combo->currentText();
    if (const auto* text = dynamic_cast<const QPlainTextEdit*>(control))
        return text->toPlainText();
    if (const auto* text = dynamic_cast<const QTextEdit*>(control))
        return text->toPlainText();
    if (const auto* label = dynamic_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = dynamic_cast<const QAbstractButton*>(control))
        return button->text();
    return control ? control->windowTitle() : QString();
}

// The limit is set before the text, so the line edit cuts a longer text to it. With nMaxLength 0 a
// limit set earlier stays in force. Other widgets are left untouched.
void ZyrSetLimitedText(QWidget* edit, const QString& text, int nMaxLength)
{
    auto* line = qobject_cast<QLineEdit*>(edit);
    if (!line)
        return;
    if (nMaxLength > 0)
        line->setMaxLength(nMaxLength);
    ZyrSetWindowText(line, text);
}

void ZyrSetWindowText(QWidget* control, const QString& text)
{
    if (auto* edit = dynamic_cast<QLineEdit*>(control)) {
        edit->setText(text);
        // setText leaves the cursor at the end, where a long text would show its tail.
        edit->setCursorPosition(0);
    } else if (auto* combo = dynamic_cast<QComboBox*>(control)) {
        // A fixed list can show only its own items: for a text it lacks, findText gives -1, which
        // clears the selection.
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly));
    } else if (auto* plain = dynamic_cast<QPlainTextEdit*>(control)) {
        // As for a single-line edit, a text put in by the program is no change of the user.
        const QSignalBlocker quiet(plain);
        plain->setPlainText(text);
    } else if (auto* rich = dynamic_cast<QTextEdit*>(control)) {
        rich->setPlainText(text);
    } else if (auto* label = dynamic_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* button = dynamic_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (control) {
        control->setWindowTitle(text);
    }
}

bool ZyrIsInSameFrame(const QWidget* control, const QWidget* other)
{
    return control && other && control->window() == other->window();
}

void ZyrShowReadOnly(QWidget& edit, bool bReadOnly)
{
    QPalette colours = edit.palette();
    // The colours come from the application's palette, as the edit's own Base may already have
    // been changed by an earlier call and could not be restored from there.
    const QPalette own = QApplication::palette(&edit);
    colours.setColor(QPalette::Base, own.color(bReadOnly ? QPalette::Window : QPalette::Base));
    edit.setPalette(colours);
}

void ZyrCutBeyondLimit(QWidget& control, QTextDocument& document, int position, int added, int nLimit)
{
    // characterCount includes the closing paragraph separator, hence the 1. An edit that added
    // nothing is left alone, even if the document is still too long.
    const int excess = document.characterCount() - 1 - nLimit;
    if (excess <= 0 || added <= 0)
        return;
    // Refusing the whole text needs the undo stack; without it a paste is cut below like typing.
    if (added > 1 && document.isUndoRedoEnabled()) {
        // Undone once the edit that added it has ended: the text it replaced comes back with it.
        QMetaObject::invokeMethod(
            &control,
            [edit = QPointer<QWidget>(&control), text = QPointer<QTextDocument>(&document), nLimit] {
                // Either object may have been destroyed before the queued call runs.
                if (!edit || !text)
                    return;
                text->undo();
                ZyrWarnTooLong(edit, nLimit);
            },
            Qt::QueuedConnection);
        return;
    }
    QTextCursor cut(&document);
    const int end = position + added;
    // Cuts from the end of what was added, not of the document. With limit 10, 5 characters added
    // at 8 make 13: excess is 3, and 10 to 13 goes. The max protects the text before the edit when
    // the document was too long already: one character typed at 3 with excess 3 removes only 3 to
    // 4.
    cut.setPosition(std::max(position, end - excess));
    cut.setPosition(end, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
}
