#pragma once

#include <QRect>
#include <QString>
#include <vector>

class CZyrRecordView;
class QWidget;

// What the user sees of a window's controls at the size it opened with; the walks over forms, dialogs and wizard
// pages hold each of them to it.

// The labels and controls shown under the content, without the group boxes and tab pages that hold them and without
// the parts of composite controls.
std::vector<QWidget*> WalkVisibleControls(const QWidget* content);

// What the user would not see whole of the control: a one-line text wider than its control (tool buttons show their
// icons only), a value shown read only or chosen in a combo wider than its place (any item of a drop-down list), a
// text box lower than two lines; empty when the control shows whole.
QString WalkCut(const QWidget* widget);

// What a rich edit leaves empty of the row of the form's layout it stands in (its width and the row's); empty when
// it fills the row or is no rich edit.
QString WalkUnfilled(const QWidget* widget);

// Where the rows of a box lay fields in one column (each row's first field beside its head behind a label of its own,
// the heads of one place and width), the fields of that column that do not start at one left edge; empty when each
// such column is in line.
QString WalkOutOfLine(const QWidget* content);

// Every control shown under the content lies whole in the area (the viewport of a form, a dialog, a wizard page),
// shows its text whole, fills its row when it is a rich edit, and covers no other; the fields of a column stand in
// line; every group box shown has room for its title.
void ExpectWholeIn(const QWidget* area, const QWidget* content);

// The same on every tab page of the content in turn, as the user opens them; the tabs are left on the pages they
// showed.
void ExpectWholeOnEveryTab(const QWidget* area, const QWidget* content);

// The form's window as the user sees it at its size: no scroll bar, and every tab page whole; with QELZYR_GRAB_DIR set,
// the window is grabbed under the name first.
void ExpectFormWhole(const CZyrRecordView* form, const QString& name);

// The window as it stands on its screen with the window manager's border and title bar around it.
QRect WalkOuterGeometry(const QWidget* window);

// The window lies on its screen with its border and title bar, nothing of it below the screen's edge.
void ExpectOnScreen(const QWidget* window);

// With QELZYR_GEOMETRY_FILE set, appends where every control and label under the content lies in the area, after the
// key and the phase, so that a change of a declaration can be compared with the places before it.
void WriteGeometry(const QString& key, const QWidget* area, const QWidget* content, const char* phase);
