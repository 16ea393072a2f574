#pragma once

#include <QCursor>
#include <QIcon>

// The map window's own pictures: the cursors of the tool modes (25400-25410) and the 16 × 15
// button of each map command of the tool bars.
QCursor MapCursor(int cursorId);
QIcon MapCommandIcon(int commandId);
