#pragma once

#include <QString>

class QTextDocument;
class QWidget;

// A control of a form or dialog is found by its control id: the widget's object name is the id in
// decimal and its integer property "zyrControlId" the id itself.
void ZyrSetControlId(QWidget* control, int nId);
// 0 for a widget without a control id.
int ZyrGetControlId(const QWidget* control);
// The first descendant of the parent with the id; null when none.
QWidget* ZyrFindControl(const QWidget* parent, int nId);

// The control takes the place of the parent's control with the id in its layout (that one is
// deleted) and the id; the way a form's declared control becomes one the form made itself.
void ZyrReplaceControl(QWidget* control, QWidget* parent, int nId);

// Shows or hides a control together with the label of its row in a form layout; a control that
// keeps its place while hidden keeps its row as well. Nothing for a null control.
void ZyrShowControl(QWidget* control, bool show);

// The text a control shows: an edit's text, a combo box's edit or selected text, a text
// editor's plain text, a label's or button's caption.
QString ZyrGetWindowText(const QWidget* control);
void ZyrSetWindowText(QWidget* control, const QString& text);
// The text of a line edit that takes at most nMaxLength characters (0: no limit of its own), so that
// the edit itself refuses what a column would not take.
void ZyrSetLimitedText(QWidget* edit, const QString& text, int nMaxLength);

// How many characters wide a field of a form is at its natural size for a column of the length:
// a short code short, a long name long, within bounds; 0 or less: a length the column does not
// declare.
int ZyrFieldChars(int nLength);
// A value the user reads whole (a text shown read only, a chosen item) asks for room up to a line of this many
// characters, beyond its field's natural size.
inline constexpr int kZyrMostShownChars = 100;

// The window that has the keyboard focus lies in the same top-level window as the control.
bool ZyrIsInSameFrame(const QWidget* control, const QWidget* other);

// An edit that takes no typing shows the window's ground instead of the white of a field to type into.
void ZyrShowReadOnly(QWidget& edit, bool bReadOnly);

// What an edit at the position added beyond the document's limit of characters: a typed character is cut, which
// stops the typing; a pasted or dropped text is refused whole, with the length message, and the edit undone.
void ZyrCutBeyondLimit(QWidget& control, QTextDocument& document, int position, int added, int nLimit);
